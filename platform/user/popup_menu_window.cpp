// The window of an open popup menu: it draws the items of the menu being tracked and never
// takes the activation from its owner.
#include "gdi/gdi.h"
#include "user/menu_layout.h"
#include "user/menu_tracking.h"
#include "user/system_colors.h"

namespace user {
namespace {

LRESULT PopupMenuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      DrawPopupMenuItems(paint.hdc, OpenPopupMenu(), HighlightedPopupItem());
      EndPaint(window, &paint);
      return 0;
    }
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace

void RegisterPopupMenuClass() {
  WNDCLASS windowClass;
  windowClass.style = CS_SAVEBITS | CS_GLOBALCLASS;
  windowClass.lpfnWndProc = PopupMenuProc;
  windowClass.hbrBackground = static_cast<HBRUSH>(COLOR_MENU + 1);
  windowClass.lpszClassName = kPopupMenuClass;
  RegisterClass(&windowClass);
}

}  // namespace user
