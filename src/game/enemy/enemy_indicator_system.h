// Lights an arrow at the screen's edge when an enemy is near and out of view.
#pragma once

#include "game/vocabulary.h"

namespace Game::Enemy {

struct EnemyIndicatorUIComp : IComponent {
    float showIndicatorDistance = 0;
    Ref<GameObject> leftIndicator;
    Ref<GameObject> rightIndicator;
    ENGINE_FIELDS(EnemyIndicatorUIComp, showIndicatorDistance, leftIndicator, rightIndicator)
};

struct EnemyIndicatorUISerialized : SerializedComponent<EnemyIndicatorUIComp> {};

class EnemyIndicatorSystem : public SystemBase {
public:
    void Update();

private:
    static constexpr float EnemyHeightsForVisibilityCheck[] = {0, 1, 2};  // metres above its feet

    void Light(const EnemyIndicatorUIComp& indicator) const;

    std::vector<Vec3> enemyPositions;
};

}  // namespace Game::Enemy
