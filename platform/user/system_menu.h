// The system menu of a top-level window with WS_SYSMENU: the commands of its frame (restore,
// minimize, maximize, close) as a popup of WM_SYSCOMMAND ids, opened from the system menu box
// or with Alt+Space. A window's menu is made when it is first needed; GetSystemMenu hands it to
// the program, which may grey, check, add and remove items like any menu's.
#pragma once

#include "types.h"

namespace user {

// The window's system menu, made with its default items on first use; 0 for a window without
// WS_SYSMENU. Restore, Minimize and Maximize are enabled or greyed by the window's state.
HMENU SystemMenuFor(HWND window);
// Whether the window's system menu lets it be closed (its Close item is not grey).
bool CloseAllowed(HWND window);
// The window is going: its menu goes with it.
void ForgetSystemMenu(HWND window);

}  // namespace user
