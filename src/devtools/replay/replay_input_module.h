// Feeds the UI event system the fingers of a replay in place of the devices.
#pragma once

#include "engine/ui/event_system.h"

namespace Morva::ReplayInput {

/// What is clicked in a frame is given before the event system's turn, and used up by it.
class ReplayInputModule : public Engine::InputModule {
public:
    /// One pointer of this frame. `pressedThisFrame` is true only in the frame its finger went down, so a held finger
    /// stays one press; `pressed` false is its release.
    void ClickAt(int pointerId, Engine::Vec2 pos, bool pressed, bool pressedThisFrame);

    std::vector<Engine::PointerSample> Sample() override;

private:
    std::vector<Engine::PointerSample> pending;
};

}  // namespace Morva::ReplayInput
