// The sizes a window may be given, as its answer to WM_GETMINMAXINFO has them. Windows are
// asked when they are made and whenever their size changes, by the program or by the host.
#pragma once

#include "user/window.h"

namespace user {

// Overlapped windows and windows with a sizing frame are asked; others take any size.
bool HasTrackingLimits(DWORD style);

// Asks the window for its limits, starting from the defaults, and tells the backend the
// smallest size of a top-level window's host window. The window may be gone afterwards.
MINMAXINFO AskTrackingLimits(HWND window);

}  // namespace user
