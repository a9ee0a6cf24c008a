// The menu bar of a top-level window: part of its non-client area, drawn by the platform on
// every backend (a host that draws frames still leaves the menu bar to the platform).
#include "gdi/gdi.h"
#include "user/menu_layout.h"
#include "user/menu_tracking.h"
#include "user/nonclient.h"
#include "user/resources.h"
#include "user/resources_menu.h"
#include "user/system_colors.h"
#include "user/window_placement.h"

namespace user {

void PaintMenuBar(HDC dc, const Window& window) {
  const RECT bar = MenuBarRect(window);
  if (rects::IsEmpty(bar)) return;
  const RECT items{bar.left, bar.top, bar.right, bar.bottom - 1};
  FillRect(dc, &items, SystemColorBrush(COLOR_MENU));
  const RECT line{bar.left, bar.bottom - 1, bar.right, bar.bottom};
  FillRect(dc, &line, SystemColorBrush(COLOR_WINDOWFRAME));
  DrawMenuBarItems(dc, window, HighlightedBarItem(window.handle));
}

HMENU MenuForNewWindow(const Window& window, HMENU given) {
  if (window.IsChild()) return 0;
  if (given != 0) return given;
  const WindowClass* windowClass = window.windowClass.get();
  if (windowClass == nullptr || windowClass->menuName == nullptr) return 0;
  return LoadMenu(window.instance, windowClass->menuName);
}

}  // namespace user

using namespace user;

HMENU GetMenu(HWND window) {
  const Window* found = Find(window);
  return found != nullptr && !found->IsChild() ? found->menu : 0;
}

BOOL SetMenu(HWND window, HMENU menu) {
  Window* found = Find(window);
  if (found == nullptr || found->IsChild() || (menu != 0 && !IsMenu(menu))) return FALSE;
  found->menu = menu;
  // The client area grows or shrinks by the bar.
  ApplyPosition(window, 0, found->rect, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED, false);
  return TRUE;
}

void DrawMenuBar(HWND window) {
  const Window* found = Find(window);
  if (found != nullptr && found->menu != 0 && found->Visible()) PaintFrame(window);
}
