// The game's window, and its stand-in for drawing without a display. Each makes an OpenGL ES 3.0 context current for as
// long as it lives; neither has a depth or stencil buffer, since drawing goes through framebuffers of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace Engine {

class GlSurface;
class InputTranslator;

struct WindowOptions {
    std::string title;
    Vec2i size{1280, 720};
    /// Whether the Display follows the window. If not, as for a replay, it keeps its size and pointers are scaled to
    /// it.
    bool resizable = true;
};

/// Needs the Display and the InputQueue.
class Window {
public:
    /// Throws one line that says what is missing when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Hands what happened since the last call to the InputQueue and the Display.
    void PumpEvents();
    /// Shows the default framebuffer. It may or may not wait for the monitor, so the caller paces the frames.
    void Swap();

    /// Of the default framebuffer, in pixels: on a HiDPI monitor more than the size asked for.
    Vec2i DrawableSize() const;
    bool HasFocus() const { return focused; }
    /// There is no point in drawing while it is.
    bool IsMinimised() const;
    bool CloseRequested() const { return closeRequested; }
    /// Asks the display whether the window is still there, which it need not be without a window manager: then it
    /// closes as when it is asked to, and must not be drawn into.
    bool IsGone();

private:
    void UpdateDisplay();
    void Close();

    std::unique_ptr<GlSurface> surface;
    std::unique_ptr<InputTranslator> input;
    bool resizable;
    bool focused = true;
    bool closeRequested = false;
};

/// For screenshots of headless runs, and for tests that look at pixels.
class OffscreenContext {
public:
    /// The size is that of the default framebuffer. Throws one line when there is no OpenGL ES 3.
    explicit OffscreenContext(Vec2i size = {16, 16});
    ~OffscreenContext();

private:
    std::unique_ptr<GlSurface> surface;
};

}  // namespace Engine
