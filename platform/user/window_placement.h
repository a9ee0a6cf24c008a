// Placing, showing and hiding windows, shared by the public calls and by host events.
#pragma once

#include "user/window.h"

namespace user {

// Sets the window rectangle (parent client coordinates) and asks WM_NCCALCSIZE for the client
// rectangle; the surface of a top-level window follows its size.
void PlaceWindow(HWND window, const RECT& rect);
// SetWindowPos without its argument checks. `fromHost`: the host moved or sized its window
// already, so it is not told again.
void ApplyPosition(HWND window, HWND insertAfter, const RECT& target, UINT flags, bool fromHost);
// Showing and hiding without WM_SHOWWINDOW (SetWindowPos and DestroyWindow do it this way).
void ShowWithoutMessage(HWND window);
void HideWithoutMessage(HWND window);

void NotifyParentsOfDestroy(HWND child);
// The menu bar a new top-level window gets: the one given, else its class's menu.
HMENU MenuForNewWindow(const Window& window, HMENU given);
void StoreWindowText(HWND window, LPCSTR text);

// The topmost visible window under a screen point, children included; disabled children give
// the point to their parent. `within` limits the search to one top-level window and its popups.
HWND WindowAt(POINT screenPoint, HWND within);

}  // namespace user
