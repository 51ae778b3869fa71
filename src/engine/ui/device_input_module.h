// The input module that reads touches and the mouse.
#pragma once

#include "engine/ui/event_system.h"

namespace Engine {

/// A mouse click within one frame comes out as a press, and a release in the next frame. That is how a recording holds
/// it, and a replay must click in the same frame.
class DeviceInputModule : public InputModule {
public:
    std::vector<PointerSample> Sample() override;

private:
    std::optional<PointerSample> SampleMouse();

    PointerSample lastMouse{.id = MousePointerId};
};

}  // namespace Engine
