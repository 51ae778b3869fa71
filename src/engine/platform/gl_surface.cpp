/*
 * Starts SDL's video, opens one window and creates its OpenGL ES 3.0 context, or throws an error
 * that says what is missing and which option may help. GlSurface builds video, window and context
 * in that order and destroys them in reverse, so SDL_Quit comes last. Hints must be set before
 * SDL_Init, and context attributes before the window is created.
 */
#include "engine/platform/gl_surface.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/muted_standard_error.h"
#include "engine/platform/lost_window.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded, or whatever its globals hold would be reported as leaked by an unknown module.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace Engine {
namespace {

[[noreturn]] void FailForLackOf(std::string_view missing, std::string_view reason, GlSurface::Kind kind) {
    const char* advice = kind == GlSurface::Kind::Offscreen ? "--headless needs it only for --screenshot"
                                                            : "use --headless to run without a window";
    throw std::runtime_error(fmt::format("No {} ({}); {}", missing, reason, advice));
}

bool StartVideo() {
    const MutedStandardError muted;
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // SDL asks for 16 bits of depth by default; 0 drops that demand.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Uint32 WindowFlags(GlSurface::Kind kind) {
    if (kind == GlSurface::Kind::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 shown = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    return kind == GlSurface::Kind::Resizable ? shown | SDL_WINDOW_RESIZABLE : shown;
}

}  // namespace

GlSurface::VideoSystem::VideoSystem(Kind kind) {
    // Otherwise SDL catches SIGINT and SIGTERM itself and turns them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With this and the next hint, a touch does not arrive a second time as a mouse event, nor a
    // click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The override priority beats a driver named in the environment.
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    std::string problem;
    if (!StartVideo()) {
        // A driver that was asked for by hint or environment is accepted even if it shows nothing,
        // which also lets Offscreen through.
        problem = SDL_GetError();
    } else if (!IsOnRealDisplay() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Left to itself, SDL falls back to a driver whose windows nobody can see.
        problem = "neither X11 nor Wayland answers";
    }
    if (problem.empty()) return;
    // The destructor does not run when its constructor throws, so SDL is shut down here. The text
    // in problem is a copy and outlives that.
    SDL_Quit();
    FailForLackOf(kind == Kind::Offscreen ? "offscreen drawing" : "display", problem, kind);
}

GlSurface::VideoSystem::~VideoSystem() { SDL_Quit(); }

GlSurface::GlSurface(Kind kind, const std::string& title, Vec2i size)
    : video(kind), window(nullptr, LostWindow::Destroy), context(nullptr, SDL_GL_DeleteContext) {
    AskForGles3();
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  WindowFlags(kind)));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Without a window the context is null too, so this one check covers both failures.
    if (!context) FailForLackOf("OpenGL ES 3.0", SDL_GetError(), kind);
}

bool IsOnRealDisplay() {
    const char* name = SDL_GetCurrentVideoDriver();
    if (!name) return false;
    const std::string_view driver = name;
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}  // namespace Engine
