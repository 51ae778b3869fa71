// Floats a health bar over an enemy for a while after it was hit.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/vocabulary.h"

namespace Game::Enemy {

struct HasHealthBarComp : IComponent {
    float yOffset = 0;  // metres above the enemy's origin
    ENGINE_FIELDS(HasHealthBarComp, yOffset)
};

struct HasHealthBarSerialized : SerializedComponent<HasHealthBarComp> {};

struct HealthBarContainerUIComp : IComponent {
    Ref<GameObject> healthBarPrefab;
    Ref<Engine::RectTransform> healthBarContainer;  // on a canvas over the screen
    Ref<Engine::Canvas> canvas;
    ENGINE_FIELDS(HealthBarContainerUIComp, healthBarPrefab, healthBarContainer, canvas)
};

struct HealthBarContainerUISerialized : SerializedComponent<HealthBarContainerUIComp> {};

struct HealthBarUIComp : IComponent {
    Entity targetEntity;
    Ref<GameObject> barContainer;  // hidden while the enemy is behind the camera
    Ref<Engine::Slider> instantSlider;
    Ref<Engine::Slider> lerpSlider;  // trails the other
    Timer lifeTimeTimer;             // since the last hit
    ENGINE_FIELDS(HealthBarUIComp, barContainer, instantSlider, lerpSlider, lifeTimeTimer)
};

struct HealthBarUISerialized : SerializedComponent<HealthBarUIComp> {};

struct CreateHealthBarCommand {
    Entity targetEntity;
    float yOffset = 0;
};

class HealthBarSystem : public SystemBase {
public:
    /// After the camera has moved.
    void LateUpdate();

private:
    void ShowBarOf(Entity enemy, const HealthBarContainerUIComp& container);

    std::vector<CreateHealthBarCommand> createHealthBarCommands;
    std::unordered_map<Entity, Entity> targetToHealthBarMap;
};

}  // namespace Game::Enemy
