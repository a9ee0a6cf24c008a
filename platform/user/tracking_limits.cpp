// The default smallest size keeps a window usable: as wide as the caption's boxes need
// (SM_CXMINTRACK, as on Windows) and as the whole menu bar on one line, and with a client area
// in which a horizontal and a vertical scroll bar, the window's own or a child laid along a
// side, each keep both arrows and a thumb (three bar widths). The largest size is the screen.
#include "user/tracking_limits.h"

#include <algorithm>

#include "user/menu_layout.h"
#include "user/nonclient.h"
#include "user/user_backend.h"

namespace user {
namespace {

POINT DefaultMinimum(const Window& window) {
  // The frame, caption, menu bar and window scroll bars around the client area.
  constexpr int kProbe = 10000;
  const RECT client = DefaultClientRect(window, RECT{0, 0, kProbe, kProbe});
  const int aroundWidth = kProbe - (client.right - client.left);
  const int aroundHeight = kProbe - (client.bottom - client.top);
  const int menuWidth =
      window.menu != 0 && !window.IsChild() ? MenuBarWidth(window.menu) + 2 * LayoutOf(window).border : 0;
  const int width = std::max({GetSystemMetrics(SM_CXMINTRACK), aroundWidth + 3 * GetSystemMetrics(SM_CXHSCROLL),
                              menuWidth});
  const int height = std::max(GetSystemMetrics(SM_CYMINTRACK), aroundHeight + 3 * GetSystemMetrics(SM_CYVSCROLL));
  return POINT{width, height};
}

}  // namespace

bool HasTrackingLimits(DWORD style) { return !(style & (WS_CHILD | WS_POPUP)) || (style & WS_THICKFRAME); }

MINMAXINFO AskTrackingLimits(HWND handle) {
  MINMAXINFO info{};
  const Window* window = Find(handle);
  if (window == nullptr) return info;
  const SIZE screen = ScreenSize();
  info.ptMaxSize = POINT{screen.cx, screen.cy};
  info.ptMaxPosition = POINT{0, 0};
  info.ptMinTrackSize = DefaultMinimum(*window);
  info.ptMaxTrackSize = POINT{screen.cx, screen.cy};
  Send(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  window = Find(handle);
  if (window != nullptr && IsTopLevel(*window)) {
    Backend().SetMinimumSize(static_cast<host::HostWindowId>(handle),
                             SIZE{std::max(info.ptMinTrackSize.x, 0), std::max(info.ptMinTrackSize.y, 0)});
  }
  return info;
}

}  // namespace user
