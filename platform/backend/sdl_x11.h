// What the SDL backend does on X11 beyond SDL itself. The X11 headers stay in the source file:
// their macros (None, Bool, Status) would clash with the platform's names.
#pragma once

#include <SDL.h>

#include <string>

#include "backend/backend.h"

namespace host {

// Xlib's own handler ends the process on any X error, and an error is reported long after the
// request that caused it, from whatever call next reads the connection: a request about a host
// window that has just gone would lose a teacher's unsaved class. Errors are written to standard
// error instead, one line each. Installed before SDL opens the display, so that SDL's own
// handler hands errors on to this one.
void KeepRunningOnX11Errors();

// Tells the window manager what `window`, not yet shown, of the `kind` given, is: with an
// `owner` a dialog of it (transient for it, of the dialog type, with no minimise or maximise
// button), else a main window (transient for no window, with a minimise button); either sized
// (and a main window maximised) by the user only when Sizable, and of the window class
// `className` (the program's name; SDL's own when empty). Nothing off X11.
void DescribeToX11WindowManager(SDL_Window* window, SDL_Window* owner, HostWindowKind kind,
                                const std::string& className);

// Waits until the X display that `window` is on has input, or `timeoutMs` ran out (negative:
// without limit). False, having waited for nothing, when `window` is not on X11.
//
// SDL's own wait cannot be used on X11: while it waits, every event it takes from the display
// has it send a wake-up message, through a second connection of its own, to its newest window.
// That is usually a dialog, which the event (Enter, Escape, a click on OK) then closes; the X
// server may take the close from the first connection before the wake-up from the second, and
// the wake-up fails with BadWindow.
bool WaitForX11Input(SDL_Window* window, int timeoutMs);

}  // namespace host
