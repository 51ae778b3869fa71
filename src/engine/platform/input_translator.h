// Inside the platform module: passes SDL's touch, mouse and keyboard events on to the InputQueue.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/math.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace Engine {

class InputTranslator {
public:
    /// `windowSize` is in the units of SDL's mouse positions, which on a HiDPI monitor are not pixels.
    void Translate(const SDL_Event& event, Vec2i windowSize);
    void ReleaseAll();

private:
    /// SDL's numbers for the touch screen and the finger, which can be anything.
    using Contact = std::pair<int64_t, int64_t>;

    void TranslateFinger(const SDL_TouchFingerEvent& event);

    /// By finger id: a new touch takes the lowest that is free.
    std::vector<std::optional<Contact>> contacts;
};

}  // namespace Engine
