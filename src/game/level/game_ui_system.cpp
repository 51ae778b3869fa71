/*
 * Copies the shared kill count to each counter on screen.
 */
#include "game/level/game_ui_system.h"

#include "game/level/level_state.h"
#include "game/names/anim_c.h"

namespace Game {

void GameUISystem::Update() {
    const int killCount = LevelStateSingleton::Instance().killCount;
    Q().For<EnemyKillCountUIComp>([killCount](EnemyKillCountUIComp& counter) {
        // The exchange stores the new count and returns the old one: 4 to 5 restarts the animation
        // and writes "5", 5 to 5 does nothing.
        if (std::exchange(counter.killCount, killCount) == killCount) return;
        counter.animator->Play(AnimC::StateHash::Base_Layer_KillCountScale, 0, 0.0f);
        counter.countText->SetText(std::to_string(killCount));
    });
}

}  // namespace Game
