// Preloaded into the game by a window test: the game cannot set its own handler of a lost display, and Xlib's own
// ends the process with exit, as where another library sets its handler after the game's.

#include <X11/Xlib.h>

extern "C" XIOErrorHandler XSetIOErrorHandler(XIOErrorHandler)
{
    return nullptr;
}
