/*
 * Derives the pause from the number of open popups, so with two open both must close.
 */
#include "game/level/pause_system.h"

#include "engine/base/log.h"
#include "game/level/level_state.h"
#include "morva/ui/popup_stack.h"

namespace Game {

void PauseSystem::Update() {
    const bool paused = Morva::UI::PopupStack::Count(GetWorld()) > 0;
    // Stores the flag either way; only a change is logged.
    if (std::exchange(LevelStateSingleton::Instance().paused, paused) == paused) return;
    Engine::Log::Info("[PauseSystem] Pause Changed {}", paused ? "True" : "False");
}

}  // namespace Game
