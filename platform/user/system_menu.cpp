/*
 * Builds, stores and updates one popup menu for each top-level window that has WS_SYSMENU. The
 * menus sit in a map in the shared user state, keyed by window handle, and are made on the first
 * request. Each later request returns the same menu, with the program's edits, after refreshing
 * the items that depend on the window's state. An entry lasts until the window goes or the program
 * asks to revert.
 */
#include "user/system_menu.h"

#include <map>

#include "user/resources_menu.h"
#include "user/user_state.h"
#include "user/window.h"

namespace user {
namespace {

struct SystemMenus {
  std::map<HWND, HMENU> menus;
};

SystemMenus& Menus() { return User().systemMenus.Get<SystemMenus>(); }

// Only the commands the platform carries out: moving and sizing are the host's, and there is
// no task list to switch to.
HMENU MakeDefaultMenu(const Window& window) {
  const HMENU menu = CreatePopupMenu();
  if (menu == 0) return 0;
  if (window.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)) {
    AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
    if (window.style & WS_MINIMIZEBOX) AppendMenu(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    if (window.style & WS_MAXIMIZEBOX) AppendMenu(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  }
  // The class decides this, so it holds for all its windows; a window without a class keeps Close
  // enabled.
  const bool noClose = window.windowClass != nullptr && (window.windowClass->style & CS_NOCLOSE);
  AppendMenu(menu, MF_STRING | (noClose ? MF_GRAYED : 0), SC_CLOSE, "&Close\tAlt+F4");
  return menu;
}

// Runs at each request, so it overrides whatever the program set on these three items, while Close
// is left as the program made it. A minimized window, for instance, gets Restore and Maximize
// enabled and Minimize grey.
void ShowState(HMENU menu, const Window& window) {
  const bool minimized = (window.style & WS_MINIMIZE) != 0;
  const bool maximized = (window.style & WS_MAXIMIZE) != 0;
  EnableMenuItem(menu, SC_RESTORE, MF_BYCOMMAND | (minimized || maximized ? MF_ENABLED : MF_GRAYED));
  EnableMenuItem(menu, SC_MINIMIZE, MF_BYCOMMAND | (minimized ? MF_GRAYED : MF_ENABLED));
  EnableMenuItem(menu, SC_MAXIMIZE, MF_BYCOMMAND | (maximized ? MF_GRAYED : MF_ENABLED));
}

}  // namespace

HMENU SystemMenuFor(HWND handle) {
  const Window* window = Find(handle);
  if (window == nullptr || window->IsChild() || !(window->style & WS_SYSMENU)) return 0;
  HMENU& menu = Menus().menus[handle];
  // Covers both a new entry, which the map creates as 0, and a menu the program has destroyed
  // itself.
  if (!IsMenu(menu)) menu = MakeDefaultMenu(*window);
  if (menu != 0) ShowState(menu, *window);
  return menu;
}

// Only looks the menu up and never creates one; without a menu, closing is allowed.
bool CloseAllowed(HWND window) {
  const auto found = Menus().menus.find(window);
  if (found == Menus().menus.end() || !IsMenu(found->second)) return true;
  const UINT state = GetMenuState(found->second, SC_CLOSE, MF_BYCOMMAND);
  // 0xFFFF is the answer for an item that is not there. It has the grey bits set too, so it must
  // be tested first.
  return state == 0xFFFF || (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

void ForgetSystemMenu(HWND window) {
  const auto found = Menus().menus.find(window);
  if (found == Menus().menus.end()) return;
  if (IsMenu(found->second)) DestroyMenu(found->second);
  Menus().menus.erase(found);
}

}  // namespace user

HMENU GetSystemMenu(HWND window, BOOL revert) {
  // Reverting only discards the menu, and the next request builds the default one. Handles the
  // program kept to the old menu are dead from here on.
  if (revert) {
    user::ForgetSystemMenu(window);
    return 0;
  }
  return user::SystemMenuFor(window);
}
