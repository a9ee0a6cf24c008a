// Menu tracking: the modal loop that runs while a menu bar item is selected or its popup is
// open, as DefWindowProc's WM_SYSCOMMAND SC_MOUSEMENU and SC_KEYMENU start it.
#pragma once

#include "types.h"

namespace user {

// `item`: the bar position to start on; `open`: show its popup at once.
void TrackMenuBar(HWND topLevel, int item, bool open);
// The system menu, open under the system menu box; the chosen item comes as WM_SYSCOMMAND.
// `firstSelected`: the first item is highlighted (opened from the keyboard).
void TrackSystemMenu(HWND topLevel, bool firstSelected);
// What the painters show while tracking: -1 when nothing is highlighted.
int HighlightedBarItem(HWND window);
HMENU OpenPopupMenu();
int HighlightedPopupItem();

// The window class of popup menus.
inline constexpr char kPopupMenuClass[] = "#32768";
void RegisterPopupMenuClass();

}  // namespace user
