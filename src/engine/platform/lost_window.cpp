/*
 * Keeps two sets of X11 ids for the whole process, the watched windows and those reported gone,
 * under one mutex. Watch installs the error handler and adds an id, the handler marks a watched id
 * as lost, and IsLost looks it up. AskIfLost and Destroy first make a round trip to the display,
 * so that a pending failure reaches the handler before the sets are read or cleaned.
 */
#include "engine/platform/lost_window.h"

#include <mutex>
#include <optional>
#include <set>

#include <SDL_syswm.h>

namespace Engine::LostWindow {
namespace {

struct Watched {
    std::mutex mutex;
    std::set<unsigned long> windows;  // X11 ids
    std::set<unsigned long> lost;
    XErrorHandler previous = nullptr;
};

Watched& Current() {
    // Never freed: the display library may report a failure while the process ends.
    static Watched& watched = *new Watched;
    return watched;
}

std::optional<SDL_SysWMinfo> X11Info(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks the version the caller was built with, so it must be filled in before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return info;
}

std::optional<unsigned long> X11Id(SDL_Window* window) {
    const std::optional<SDL_SysWMinfo> info = X11Info(window);
    return info ? std::optional(info->info.x11.window) : std::nullopt;
}

int OnError(Display* display, XErrorEvent* error) {
    Watched& watched = Current();
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        const std::scoped_lock lock(watched.mutex);
        if (watched.windows.contains(error->resourceid)) {
            watched.lost.insert(error->resourceid);
            return 0;
        }
    }
    return watched.previous ? watched.previous(display, error) : 0;
}

}  // namespace

void Watch(SDL_Window* window) {
    const std::optional<unsigned long> id = X11Id(window);
    if (!id) return;
    Watched& watched = Current();
    static std::once_flag installed;
    // Only once: a second XSetErrorHandler would return OnError itself as the previous handler,
    // which would then call itself without end.
    std::call_once(installed, [&watched] { watched.previous = XSetErrorHandler(OnError); });
    const std::scoped_lock lock(watched.mutex);
    watched.windows.insert(*id);
}

bool IsLost(SDL_Window* window) {
    const std::optional<unsigned long> id = X11Id(window);
    Watched& watched = Current();
    const std::scoped_lock lock(watched.mutex);
    return id && watched.lost.contains(*id);
}

bool AskIfLost(SDL_Window* window) {
    if (const std::optional<SDL_SysWMinfo> info = X11Info(window)) {
        XWindowAttributes attributes;
        // The attributes are not used; waiting for the reply lets a failure reach OnError. The
        // mutex must not be held here, since OnError locks it.
        XGetWindowAttributes(info->info.x11.display, info->info.x11.window, &attributes);
    }
    return IsLost(window);
}

void Destroy(SDL_Window* window) {
    // Read before the window is destroyed, as the handle cannot be queried afterwards.
    const std::optional<SDL_SysWMinfo> info = X11Info(window);
    SDL_DestroyWindow(window);
    if (!info) return;
    XSync(info->info.x11.display, False);
    Watched& watched = Current();
    const std::scoped_lock lock(watched.mutex);
    watched.windows.erase(info->info.x11.window);
    watched.lost.erase(info->info.x11.window);
}

}  // namespace Engine::LostWindow
