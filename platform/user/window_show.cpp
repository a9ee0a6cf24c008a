// ShowWindow sends WM_SHOWWINDOW, shows or hides the window, sends WM_SIZE and WM_MOVE at the
// first show of a window made hidden, and for a top-level window that is shown activates it (unless the command says not to) and hands it to the host. A shown
// window is invalidated whole, frame included; a hidden one invalidates what it covered.
#include "user/focus.h"
#include "user/geometry.h"
#include "user/painting.h"
#include "user/presenter.h"
#include "user/resources_icons.h"
#include "user/user_backend.h"
#include "user/window_placement.h"

namespace user {
namespace {

bool Activates(int command) {
  return command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE &&
         command != SW_MINIMIZE && command != SW_HIDE;
}

// A popup without a caption is drawn in its owner's host window, unless it has the frame of a
// dialog: a dialog is a window of its own, whatever its frame.
host::HostWindowKind HostKindOf(const Window& window) {
  if (window.hostFramed) return (window.style & WS_THICKFRAME) ? host::HostWindowKind::Sizable : host::HostWindowKind::Framed;
  const bool dialogFrame = (window.exStyle & WS_EX_DLGMODALFRAME) || (window.style & WS_CAPTION) == WS_DLGFRAME;
  const bool popupWithoutCaption = (window.style & WS_POPUP) && (window.style & WS_CAPTION) != WS_CAPTION;
  return popupWithoutCaption && !dialogFrame ? host::HostWindowKind::InOwner : host::HostWindowKind::Unframed;
}

// Maximized windows fill the screen with their frame just off it, as on Windows.
void Maximize(HWND handle) {
  Window* window = Find(handle);
  if (window == nullptr || (window->style & WS_MAXIMIZE)) return;
  const SIZE screen = ScreenSize();
  const int frame = window->clientInWindow.left;
  window->style = (window->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
  ApplyPosition(handle, 0, RECT{-frame, -frame, screen.cx + frame, screen.cy + frame}, SWP_NOZORDER | SWP_NOACTIVATE,
                false);
}

void AnnounceSizeAndPlace(HWND handle) {
  const Window* window = Find(handle);
  Send(handle, WM_SIZE, SIZE_RESTORED, MAKELONG(window->ClientWidth(), window->ClientHeight()));
  window = Find(handle);
  if (window == nullptr) return;
  Send(handle, WM_MOVE, 0,
       MAKELONG(static_cast<WORD>(window->rect.left + window->clientInWindow.left),
                static_cast<WORD>(window->rect.top + window->clientInWindow.top)));
}

}  // namespace

void ShowWithoutMessage(HWND handle) {
  Window* window = Find(handle);
  if (window == nullptr || window->Visible()) return;
  window->style |= WS_VISIBLE;
  if (IsTopLevel(*window)) {
    const Window* owner = Find(window->owner);
    const auto id = static_cast<host::HostWindowId>(handle);
    Backend().ShowWindow(id, WindowRectOnScreen(*window), window->text, HostKindOf(*window),
                         owner != nullptr ? static_cast<host::HostWindowId>(owner->handle) : 0, *window->surface);
    window->surface->Settle();
    // The class icon stands for the window on the host, as it did for a minimised window.
    if (const auto icon = resources::HostIconOf(window->windowClass ? window->windowClass->icon : 0)) {
      Backend().SetIcon(id, *icon);
    }
    AwaitFirstFrame(handle);
  }
  InvalidateEntireWindow(*window);
}

void HideWithoutMessage(HWND handle) {
  Window* window = Find(handle);
  if (window == nullptr || !window->Visible()) return;
  MoveAwayFrom(handle);
  window = Find(handle);
  if (window == nullptr) return;
  const bool wasShown = IsShown(*window);
  window->style &= ~WS_VISIBLE;
  if (IsTopLevel(*window)) {
    Backend().HideWindow(static_cast<host::HostWindowId>(handle));
    ForgetDirty(handle);
  } else if (wasShown) {
    InvalidateUncovered(window->parent, gdi::Region(window->rect), handle);
  }
}

}  // namespace user

using namespace user;

BOOL ShowWindow(HWND window, int command) {
  Window* found = Find(window);
  if (found == nullptr || window == DesktopHandle()) return FALSE;
  const BOOL wasVisible = found->Visible() ? TRUE : FALSE;
  if (command == SW_HIDE) {
    if (!wasVisible) return FALSE;
    Send(window, WM_SHOWWINDOW, FALSE, 0);
    HideWithoutMessage(window);
    return TRUE;
  }
  if (!wasVisible) {
    Send(window, WM_SHOWWINDOW, TRUE, 0);
    ShowWithoutMessage(window);
  }
  found = Find(window);
  if (found == nullptr) return wasVisible;
  if (!found->sizeShown) {
    found->sizeShown = true;
    AnnounceSizeAndPlace(window);
    found = Find(window);
    if (found == nullptr) return wasVisible;
  }
  switch (command) {
    case SW_SHOWMAXIMIZED:
      Maximize(window);
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      // Minimized windows keep showing their host window; the flag is what programs ask about.
      found->style = (found->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
      found->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
      break;
    default:
      break;
  }
  found = Find(window);
  if (found != nullptr && Activates(command) && IsTopLevel(*found) && found->Enabled()) Activate(window, WA_ACTIVE);
  return wasVisible;
}

BOOL IsWindowVisible(HWND window) {
  const Window* found = Find(window);
  return found != nullptr && IsShown(*found) ? TRUE : FALSE;
}

BOOL IsIconic(HWND window) {
  const Window* found = Find(window);
  return found != nullptr && (found->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND window) {
  const Window* found = Find(window);
  return found != nullptr && (found->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  Window* found = Find(window);
  if (found == nullptr) return FALSE;
  const BOOL wasDisabled = found->Enabled() ? FALSE : TRUE;
  if ((enable != FALSE) == (wasDisabled == FALSE)) return wasDisabled;
  if (enable) {
    found->style &= ~WS_DISABLED;
  } else {
    found->style |= WS_DISABLED;
    // A disabled window takes no input: it loses the focus and the capture.
    const HWND focus = GetFocus();
    if (focus != 0 && (focus == window || IsChild(window, focus))) SetFocus(0);
    if (GetCapture() == window) ReleaseCapture();
  }
  Send(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
  const Window* found = Find(window);
  return found != nullptr && found->Enabled() ? TRUE : FALSE;
}
