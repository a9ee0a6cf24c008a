// Where the items of a menu bar and of a popup menu lie, and how they are drawn. Shared by
// the frame painter (the bar), the popup menu window and menu tracking (hit tests).
#pragma once

#include <string>
#include <vector>

#include "user/resources_menu.h"
#include "user/window.h"

namespace user {

struct MenuItemBox {
  RECT rect;  // window coordinates of the bar's window, or client coordinates of the popup
  int position = 0;
};

// The bar's items of a top-level window, in its window coordinates.
std::vector<MenuItemBox> MenuBarItems(const Window& window);
// The width a menu's items take side by side in a bar, whatever the window's width.
int MenuBarWidth(HMENU menu);
// The size a popup menu's client area needs, and its items in client coordinates.
SIZE PopupMenuSize(HMENU popup);
std::vector<MenuItemBox> PopupMenuItems(HMENU popup);

// -1 when no item of `items` holds `point`.
int ItemAt(const std::vector<MenuItemBox>& items, POINT point);
// The first enabled item (-1: none) whose mnemonic (the letter after '&') is `character`.
int ItemWithMnemonic(HMENU menu, char character);
bool IsSelectable(const menus::MenuEntry& entry);

// Draws the items, `highlighted` (a position, or -1) in the highlight colours.
void DrawMenuBarItems(HDC windowDC, const Window& window, int highlighted);
void DrawPopupMenuItems(HDC clientDC, HMENU popup, int highlighted);

}  // namespace user
