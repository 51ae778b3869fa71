// Inside the platform module: SDL's video system, one of its windows, and that window's OpenGL ES context.
#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace Engine {

class GlSurface {
public:
    enum class Kind { Resizable, FixedSize, Offscreen };

    GlSurface(Kind kind, const std::string& title, Vec2i size);

    SDL_Window* Handle() const { return window.get(); }

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

/// Whether the video system runs, and somebody can see its windows.
bool IsOnRealDisplay();

}  // namespace Engine
