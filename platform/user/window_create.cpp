// CreateWindow sends, in this order: WM_GETMINMAXINFO (windows with a caption or sizing frame),
// WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, then WM_SIZE and WM_MOVE, then WM_PARENTNOTIFY to
// the ancestors of a child. WS_VISIBLE is applied last, as ShowWindow(SW_SHOW) would.
// WM_NCCREATE answering 0 or WM_CREATE answering -1 refuses the window: it is destroyed and
// CreateWindow returns 0.
#include <algorithm>

#include "user/nonclient.h"
#include "user/tracking_limits.h"
#include "user/user_backend.h"
#include "user/user_init.h"
#include "user/user_state.h"
#include "user/window.h"
#include "user/window_placement.h"

namespace user {
namespace {

bool IsDefault(int value) { return value == CW_USEDEFAULT || value == 0x8000; }

// Overlapped windows made at the default place cascade as on Windows: each one a caption and a
// frame further down and to the right than the last, and back at the screen's corner when it
// would reach past the screen's edge there.
struct Cascade {
  int step = 0;
};

POINT NextCascadePosition(SIZE size) {
  int& step = User().cascade.Get<Cascade>().step;
  const SIZE screen = ScreenSize();
  const int offset = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  if (offset * step + size.cx > screen.cx || offset * step + size.cy > screen.cy) step = 0;
  const POINT position{offset * step, offset * step};
  ++step;
  return position;
}

RECT InitialRect(DWORD style, int x, int y, int width, int height) {
  const bool overlapped = !(style & (WS_CHILD | WS_POPUP));
  if (overlapped && IsDefault(width)) {
    const SIZE screen = ScreenSize();
    width = screen.cx * 3 / 4;
    height = screen.cy * 3 / 4;
  } else if (IsDefault(width)) {
    width = 0;
    height = 0;
  }
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (overlapped && IsDefault(x)) {
    const POINT cascade = NextCascadePosition(SIZE{width, height});
    x = cascade.x;
    y = cascade.y;
  } else if (IsDefault(x)) {
    x = 0;
    y = 0;
  }
  return RECT{x, y, x + width, y + height};
}

// The size asked for, within the window's limits; the smallest size wins over the largest.
void ApplyTrackingLimits(HWND handle, RECT& rect) {
  const MINMAXINFO info = AskTrackingLimits(handle);
  const int width = std::max({std::min<int>(rect.right - rect.left, info.ptMaxTrackSize.x), info.ptMinTrackSize.x, 0});
  const int height = std::max({std::min<int>(rect.bottom - rect.top, info.ptMaxTrackSize.y), info.ptMinTrackSize.y, 0});
  rect.right = rect.left + width;
  rect.bottom = rect.top + height;
}

bool HostDrawsFrame(DWORD style) {
  if (!Backend().DrawsFrames()) return false;
  // Menus and dropped-down lists are drawn by the platform inside their owner.
  return !(style & WS_POPUP) || (style & WS_CAPTION) == WS_CAPTION;
}

void NotifyParents(HWND child, UINT event) {
  const Window* window = Find(child);
  if (window == nullptr || !window->IsChild() || (window->exStyle & WS_EX_NOPARENTNOTIFY)) return;
  const LPARAM lParam = MAKELONG(child, static_cast<WORD>(window->menuOrId));
  for (HWND parent = window->parent; parent != 0 && parent != DesktopHandle();) {
    Send(parent, WM_PARENTNOTIFY, event, lParam);
    const Window* up = Find(parent);
    if (up == nullptr || !up->IsChild()) break;
    parent = up->parent;
  }
}

}  // namespace

void NotifyParentsOfDestroy(HWND child) { NotifyParents(child, WM_DESTROY); }

}  // namespace user

using namespace user;

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* createParams) {
  EnsureInitialised();
  if (className == nullptr) return 0;
  const auto windowClass = LookupClass(className, instance);
  if (windowClass == nullptr) return 0;
  Window* parentWindow = parent != 0 ? Find(parent) : nullptr;
  if (parent != 0 && parentWindow == nullptr) return 0;
  if ((style & WS_CHILD) && parentWindow == nullptr) return 0;

  auto made = std::make_unique<Window>();
  made->windowClass = windowClass;
  made->procedure = windowClass->procedure;
  made->style = style & ~WS_VISIBLE;
  made->exStyle = exStyle;
  made->menuOrId = menuOrId;
  made->instance = instance;
  made->extraBytes.assign(static_cast<std::size_t>(windowClass->windowExtraBytes), 0);
  made->rect = InitialRect(style, x, y, width, height);
  made->sizeShown = (style & WS_VISIBLE) != 0;
  Window& window = AddWindow(std::move(made));
  const HWND handle = window.handle;
  if (style & WS_CHILD) {
    // Children go below their siblings, so that the first made comes first in GW_HWNDNEXT
    // order (dialog items, tab order and radio groups follow it); top-level windows go on top.
    LinkAt(*parentWindow, window, HWND_BOTTOM);
  } else {
    // A popup or overlapped window with a parent is owned by that parent's top-level window.
    const Window* ownerTop = parentWindow != nullptr ? TopLevelOf(parent) : nullptr;
    window.owner = ownerTop != nullptr ? ownerTop->handle : 0;
    window.hostFramed = HostDrawsFrame(style);
    LinkAt(Desktop(), window, HWND_TOP);
    window.surface = std::make_unique<host::Surface>();
  }
  window.clientInWindow = RECT{0, 0, window.Width(), window.Height()};
  window.menu = MenuForNewWindow(window, menuOrId);

  CREATESTRUCT create;
  create.lpCreateParams = createParams;
  create.hInstance = instance;
  create.hMenu = menuOrId;
  create.hwndParent = parent;
  create.style = static_cast<LONG>(style);
  create.lpszName = windowName;
  create.lpszClass = className;
  create.dwExStyle = exStyle;

  RECT rect = window.rect;
  if (HasTrackingLimits(style)) ApplyTrackingLimits(handle, rect);
  create.x = rect.left;
  create.y = rect.top;
  create.cx = rect.right - rect.left;
  create.cy = rect.bottom - rect.top;
  if (Send(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) == 0) {
    DestroyWindow(handle);
    return 0;
  }
  if (Find(handle) == nullptr) return 0;
  PlaceWindow(handle, rect);
  if (Send(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(handle);
    return 0;
  }
  const Window* created = Find(handle);
  if (created == nullptr) return 0;
  Send(handle, WM_SIZE, SIZE_RESTORED, MAKELONG(created->ClientWidth(), created->ClientHeight()));
  created = Find(handle);
  if (created == nullptr) return 0;
  const POINT client{created->rect.left + created->clientInWindow.left, created->rect.top + created->clientInWindow.top};
  Send(handle, WM_MOVE, 0, MAKELONG(static_cast<WORD>(client.x), static_cast<WORD>(client.y)));
  NotifyParents(handle, WM_CREATE);
  if (Find(handle) == nullptr) return 0;
  if (style & WS_VISIBLE) ShowWindow(handle, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
  return Find(handle) != nullptr ? handle : 0;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menuOrId, HINSTANCE instance, void* createParams) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId, instance,
                        createParams);
}
