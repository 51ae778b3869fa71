/*
 * Opens a connection of its own to the display and sends the window a WM_DELETE_WINDOW message.
 */
#include "close_request.h"

#include <X11/Xlib.h>

namespace Cordon {

bool AskToClose(const std::string& displayName, unsigned long window) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Closing also flushes the queued event, which may not have left this process before.
    XCloseDisplay(display);
    return true;
}

}  // namespace Cordon
