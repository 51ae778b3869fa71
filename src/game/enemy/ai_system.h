// Steps the enemies' state machines: they chase the player, and attack when he is in reach.
#pragma once

#include "game/enemy/enemy_ai.h"

namespace Game::Enemy {

class AISystem : public SystemBase {
public:
    /// A player who is this much higher or lower is out of reach.
    static constexpr float AttackHeightDiffMax = 1;

    void Update();

private:
    template <class AI>
    void Think(Vec3 playerPos) const;
};

}  // namespace Game::Enemy
