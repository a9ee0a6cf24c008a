// The default processing every window procedure passes on to: each message has a small
// handler of its own; whatever has none answers 0.
#include <algorithm>
#include <cstring>

#include "gdi/gdi.h"
#include "user/geometry.h"
#include "user/menu_layout.h"
#include "user/menu_tracking.h"
#include "user/nonclient.h"
#include "user/user_backend.h"
#include "user/system_colors.h"
#include "user/system_menu.h"
#include "user/user_state.h"
#include "user/window_placement.h"

namespace user {
namespace {

LRESULT OnNcCreate(HWND window, LPARAM lParam) {
  const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
  // A name given as a resource number carries no text.
  if (create != nullptr) StoreWindowText(window, IS_INTRESOURCE(create->lpszName) ? nullptr : create->lpszName);
  return TRUE;
}

LRESULT OnNcCalcSize(HWND window, LPARAM lParam) {
  auto* rect = reinterpret_cast<RECT*>(lParam);
  const Window* found = Find(window);
  if (rect != nullptr && found != nullptr) *rect = DefaultClientRect(*found, *rect);
  return 0;
}

LRESULT OnNcActivate(HWND window, WPARAM active) {
  Window* found = Find(window);
  if (found == nullptr) return TRUE;
  found->activeFrame = active != FALSE;
  if (found->Visible()) PaintFrame(window);
  return TRUE;
}

LRESULT OnEraseBackground(HWND window, WPARAM dc) {
  const Window* found = Find(window);
  if (found == nullptr || found->windowClass == nullptr || found->windowClass->background == 0) return 0;
  const RECT client{0, 0, found->ClientWidth(), found->ClientHeight()};
  FillRect(static_cast<HDC>(dc), &client, ResolveBackgroundBrush(found->windowClass->background));
  return 1;
}

LRESULT OnPaint(HWND window) {
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  EndPaint(window, &paint);
  return 0;
}

LRESULT OnGetText(HWND window, WPARAM size, LPARAM lParam) {
  const Window* found = Find(window);
  auto* buffer = reinterpret_cast<char*>(lParam);
  if (found == nullptr || buffer == nullptr || size == 0) return 0;
  const std::size_t length = std::min<std::size_t>(found->text.size(), size - 1u);
  std::memcpy(buffer, found->text.data(), length);
  buffer[length] = '\0';
  return static_cast<LRESULT>(length);
}

LRESULT OnGetTextLength(HWND window) {
  const Window* found = Find(window);
  return found != nullptr ? static_cast<LRESULT>(found->text.size()) : 0;
}

// The colours of Windows 3.1's default scheme: window text on the window colour for every kind
// of control; scroll bars on their own colour.
LRESULT OnCtlColor(WPARAM dc, LPARAM lParam) {
  const auto hdc = static_cast<HDC>(dc);
  if (HIWORD(lParam) == CTLCOLOR_SCROLLBAR) {
    SetBkColor(hdc, RGB(255, 255, 255));
    SetTextColor(hdc, RGB(0, 0, 0));
    return static_cast<LRESULT>(SystemColorBrush(COLOR_SCROLLBAR));
  }
  SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
  return static_cast<LRESULT>(SystemColorBrush(COLOR_WINDOW));
}

// A child asks its parent first; a top-level window takes the click and is activated.
LRESULT OnMouseActivate(HWND window, WPARAM wParam, LPARAM lParam) {
  const Window* found = Find(window);
  if (found != nullptr && found->IsChild()) {
    const LRESULT parentAnswer = Send(found->parent, WM_MOUSEACTIVATE, wParam, lParam);
    if (parentAnswer != 0) return parentAnswer;
  }
  return MA_ACTIVATE;
}

LRESULT OnSetCursor(HWND window, WPARAM wParam, LPARAM lParam) {
  const Window* found = Find(window);
  if (found == nullptr) return FALSE;
  if (found->IsChild() && Send(found->parent, WM_SETCURSOR, wParam, lParam) != 0) return TRUE;
  if (static_cast<LRESULT>(static_cast<std::int16_t>(LOWORD(lParam))) == HTCLIENT && found->windowClass != nullptr &&
      found->windowClass->cursor != 0) {
    SetCursor(found->windowClass->cursor);
    return TRUE;
  }
  return FALSE;
}

// SC_MOUSEMENU carries the screen point pressed on the bar.
void TrackMenuFromMouse(HWND window, LPARAM lParam) {
  const Window* found = Find(window);
  if (found == nullptr) return;
  const POINT origin = WindowOriginOnScreen(*found);
  const POINT point{static_cast<std::int16_t>(LOWORD(lParam)) - origin.x, static_cast<std::int16_t>(HIWORD(lParam)) - origin.y};
  const int item = ItemAt(MenuBarItems(*found), point);
  if (item >= 0) TrackMenuBar(window, item, true);
}

// SC_KEYMENU carries the mnemonic typed with Alt, or 0 for Alt or F10 alone (the bar's first
// item is selected then, with no popup open), or a space for the system menu.
void TrackMenuFromKeyboard(HWND window, LPARAM character) {
  if (character == ' ') {
    TrackSystemMenu(window, true);
    return;
  }
  const Window* found = Find(window);
  if (found == nullptr || found->menu == 0) return;
  if (character == 0) {
    TrackMenuBar(window, -1, false);
    return;
  }
  const int item = ItemWithMnemonic(found->menu, static_cast<char>(character));
  if (item < 0) {
    Backend().Beep(0);
    return;
  }
  const auto& entry = (*menus::Entries(found->menu))[static_cast<std::size_t>(item)];
  if (entry.flags & MF_POPUP) {
    TrackMenuBar(window, item, true);
  } else {
    PostMessage(window, WM_COMMAND, entry.id, 0);
  }
}

LRESULT OnSysCommand(HWND window, WPARAM command, LPARAM lParam) {
  switch (command & 0xFFF0) {
    case SC_MOUSEMENU:
      if ((command & 0x000F) == HTSYSMENU) {
        TrackSystemMenu(window, false);
      } else {
        TrackMenuFromMouse(window, lParam);
      }
      break;
    case SC_KEYMENU: TrackMenuFromKeyboard(window, lParam); break;
    // A grey Close item in the system menu refuses the close box and Alt+F4 alike.
    case SC_CLOSE:
      if (CloseAllowed(window)) Send(window, WM_CLOSE, 0, 0);
      break;
    case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(window, SW_SHOWMAXIMIZED); break;
    case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
    default: break;
  }
  return 0;
}

// Clicks on the caption boxes give their system commands: a press on the system menu box
// opens the system menu, a double click on it closes the window, as on Windows.
LRESULT OnNcLeftButton(HWND window, UINT message, WPARAM hitTest, LPARAM lParam) {
  const auto hit = static_cast<LRESULT>(static_cast<std::int16_t>(hitTest));
  if (message == WM_NCLBUTTONDOWN && hit == HTMENU) return Send(window, WM_SYSCOMMAND, SC_MOUSEMENU, lParam);
  if (message == WM_NCLBUTTONDOWN && hit == HTSYSMENU) {
    return Send(window, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lParam);
  }
  if (message == WM_NCLBUTTONDBLCLK && hit == HTSYSMENU) return Send(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  if (message == WM_NCLBUTTONDBLCLK && hit == HTCAPTION) {
    return Send(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
  }
  if (message != WM_NCLBUTTONUP) return 0;
  if (hit == HTMINBUTTON) return Send(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  if (hit == HTMAXBUTTON) return Send(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
  return 0;
}

// Alt pressed and released with no other key between enters the menu bar, as F10 does.
struct AltKey {
  bool alone = false;
};

bool& AltAlone() { return User().altKey.Get<AltKey>().alone; }

HWND FrameOf(HWND window) {
  const Window* topLevel = TopLevelOf(window);
  return topLevel != nullptr ? topLevel->handle : 0;
}

LRESULT OnSysKeyDown(HWND window, WPARAM key, LPARAM lParam) {
  const bool altDown = (lParam & (1L << 29)) != 0;
  const bool repeat = (lParam & (1L << 30)) != 0;
  AltAlone() = key == VK_MENU && (!repeat || AltAlone());
  if (altDown && key == VK_F4) Send(FrameOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
  if (key == VK_F10) Send(FrameOf(window), WM_SYSCOMMAND, SC_KEYMENU, 0);
  return 0;
}

LRESULT OnSysKeyUp(HWND window, WPARAM key) {
  if (key == VK_MENU && AltAlone()) Send(FrameOf(window), WM_SYSCOMMAND, SC_KEYMENU, 0);
  AltAlone() = false;
  return 0;
}

LRESULT OnSysChar(HWND window, WPARAM character) {
  AltAlone() = false;
  if (character >= ' ') Send(FrameOf(window), WM_SYSCOMMAND, SC_KEYMENU, character);
  return 0;
}

// WM_SETREDRAW FALSE makes the window invisible to painting without hiding it, as Windows does
// by clearing its visible flag; TRUE brings it back (the caller invalidates it).
LRESULT OnSetRedraw(HWND window, WPARAM redraw) {
  Window* found = Find(window);
  if (found == nullptr) return 0;
  if (redraw) {
    found->style |= WS_VISIBLE;
  } else {
    found->style &= ~WS_VISIBLE;
  }
  return 0;
}

}  // namespace
}  // namespace user

using namespace user;

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: return OnNcCreate(window, lParam);
    case WM_NCCALCSIZE: return OnNcCalcSize(window, lParam);
    case WM_NCHITTEST: {
      const Window* found = Find(window);
      const POINT point{static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))};
      return found != nullptr ? DefaultHitTest(*found, point) : HTNOWHERE;
    }
    case WM_NCPAINT: PaintFrame(window); return 0;
    case WM_NCACTIVATE: return OnNcActivate(window, wParam);
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window)) SetFocus(window);
      return 0;
    case WM_ERASEBKGND: return OnEraseBackground(window, wParam);
    case WM_PAINT: return OnPaint(window);
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_SETTEXT: StoreWindowText(window, reinterpret_cast<LPCSTR>(lParam)); return TRUE;
    case WM_GETTEXT: return OnGetText(window, wParam, lParam);
    case WM_GETTEXTLENGTH: return OnGetTextLength(window);
    case WM_CTLCOLOR: return OnCtlColor(wParam, lParam);
    case WM_MOUSEACTIVATE: return OnMouseActivate(window, wParam, lParam);
    case WM_SETCURSOR: return OnSetCursor(window, wParam, lParam);
    case WM_SYSCOMMAND: return OnSysCommand(window, wParam, lParam);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK: return OnNcLeftButton(window, message, wParam, lParam);
    case WM_SYSKEYDOWN: return OnSysKeyDown(window, wParam, lParam);
    case WM_SYSKEYUP: return OnSysKeyUp(window, wParam);
    case WM_SYSCHAR: return OnSysChar(window, wParam);
    case WM_KEYDOWN: AltAlone() = false; return 0;
    case WM_SETREDRAW: return OnSetRedraw(window, wParam);
    case WM_CANCELMODE:
      if (GetCapture() == window) ReleaseCapture();
      return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: return -1;
    default: return 0;
  }
}
