// The size and density of the screen that the game draws to. Pixels count from the bottom left.
#pragma once

#include "engine/base/math.h"
#include "engine/base/service.h"

namespace Engine {

/// The window keeps it up to date; without one it has the size it was given.
class Display : public Service<Display> {
public:
    explicit Display(Vec2i pixels = {1280, 720}) { Resize(pixels); }

    Vec2i Size() const { return size; }
    /// A side is never less than one pixel.
    void Resize(Vec2i pixels) { size = glm::max(pixels, Vec2i(1)); }

private:
    Vec2i size;
};

}  // namespace Engine

namespace Engine::Screen {

inline Vec2i Size() { return Display::Current().Size(); }
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }

/// That of a phone, whatever the monitor, so that a drag turns the camera alike everywhere and in every replay.
inline float Dpi() {
    constexpr float ShortSideInches = 3.0f;
    return static_cast<float>(std::min(Width(), Height())) / ShortSideInches;
}

}  // namespace Engine::Screen
