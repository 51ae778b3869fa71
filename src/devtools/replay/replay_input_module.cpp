/*
 * Queues pointers until the event system samples them, then hands over the whole batch and starts
 * empty.
 */
#include "devtools/replay/replay_input_module.h"

namespace Morva::ReplayInput {

void ReplayInputModule::ClickAt(int pointerId, Engine::Vec2 pos, bool pressed, bool pressedThisFrame) {
    // A release is not passed on as a new press, whatever the caller says.
    pending.push_back({pointerId, pos, pressed, pressed && pressedThisFrame});
}

std::vector<Engine::PointerSample> ReplayInputModule::Sample() { return std::exchange(pending, {}); }

}  // namespace Morva::ReplayInput
