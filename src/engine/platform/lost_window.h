// A window that the display takes away. Without a window manager a close destroys the window at once, and every request
// that still names it fails; the display library's own answer to such a failure is to end the process.
#pragma once

struct SDL_Window;

namespace Engine::LostWindow {

/// From now on, a failure because this window is gone marks it lost, in place of ending the process. Other failures
/// are handled as before. Does nothing on a display other than X11.
void Watch(SDL_Window* window);

/// Whether the display has taken away a watched window, as far as its answers so far have said.
bool IsLost(SDL_Window* window);

/// The same, asked of the display now. The driver asks for the window's size before it draws into it, and takes the
/// failure for a size: this must come first.
bool AskIfLost(SDL_Window* window);

/// Destroys any window, and for a watched one waits for the display's answer, so that the failure to destroy a window
/// already taken away comes while it is still watched.
void Destroy(SDL_Window* window);

}  // namespace Engine::LostWindow
