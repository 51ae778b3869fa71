/*
 * Joins the GL surface, SDL's event queue and the input translator. PumpEvents drains the queue: a
 * quit request and changes of focus become flags, and events other than window events go to the
 * translator. A window that the display took away ends in Close, whether PumpEvents or IsGone
 * notices it.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/input/screen.h"
#include "engine/platform/gl_surface.h"
#include "engine/platform/input_translator.h"
#include "engine/platform/lost_window.h"

namespace Engine {

Window::Window(const WindowOptions& options)
    : surface(std::make_unique<GlSurface>(options.resizable ? GlSurface::Kind::Resizable : GlSurface::Kind::FixedSize,
                                          options.title, options.size)),
      input(std::make_unique<InputTranslator>()),
      resizable(options.resizable) {
    // Where the driver can, a late frame is shown at once instead of waiting for a whole refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    LostWindow::Watch(surface->Handle());
    UpdateDisplay();
}

// Defined here because std::unique_ptr needs the complete GlSurface and InputTranslator to delete
// them, and the header only declares them.
Window::~Window() = default;

void Window::PumpEvents() {
    // The size comes first, since the pointers' positions are scaled by it.
    SDL_PumpEvents();
    UpdateDisplay();
    Vec2i windowSize;
    SDL_GetWindowSize(surface->Handle(), &windowSize.x, &windowSize.y);

    // SDL_PeepEvents takes only what is already queued. SDL_PollEvent could pump again and change
    // the window after its size was read.
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        if (event.type == SDL_QUIT) {
            closeRequested = true;
        } else if (event.type != SDL_WINDOWEVENT) {
            input->Translate(event, windowSize);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            focused = true;
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            focused = false;
            // A key or button let go while another window has the focus may not be reported here,
            // so what is held is released now.
            input->ReleaseAll();
        }
    }
    if (LostWindow::IsLost(surface->Handle())) Close();
}

bool Window::IsGone() {
    if (!LostWindow::AskIfLost(surface->Handle())) return false;
    Close();
    return true;
}

void Window::Close() {
    closeRequested = true;
    focused = false;
    input->ReleaseAll();
}

void Window::Swap() { SDL_GL_SwapWindow(surface->Handle()); }

Vec2i Window::DrawableSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(surface->Handle(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(surface->Handle()) & SDL_WINDOW_MINIMIZED; }

void Window::UpdateDisplay() {
    // The size is in pixels: a 1280x720 window on a monitor scaled by 2 makes the Display
    // 2560x1440. While minimised, the Display keeps its last size.
    if (resizable && !IsMinimised()) Display::Current().Resize(DrawableSize());
}

OffscreenContext::OffscreenContext(Vec2i size)
    : surface(std::make_unique<GlSurface>(GlSurface::Kind::Offscreen, "", size)) {}

OffscreenContext::~OffscreenContext() = default;

}  // namespace Engine
