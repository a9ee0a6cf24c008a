// SetWindowPos holds a new size of an overlapped or sizing-framed window at the smallest size
// its WM_GETMINMAXINFO answer allows, then sends WM_NCCALCSIZE when the size changes, WM_MOVE
// if the client area moved and WM_SIZE if it changed size. Whatever the window leaves uncovered is invalidated
// in its parent and siblings. A moved window is painted again whole; a window that only grew
// has only the new part painted unless its class has CS_HREDRAW/CS_VREDRAW.
#include <algorithm>

#include "rect.h"
#include "user/focus.h"
#include "user/geometry.h"
#include "user/painting.h"
#include "user/tracking_limits.h"
#include "user/user_backend.h"
#include "user/window_placement.h"

namespace user {
namespace {

// Runs after the new rectangles are stored, with the old ones passed in. The area left behind is
// the old window rectangle minus the new one, both in the parent's client coordinates.
void InvalidateAfterChange(Window& window, const RECT& oldRect, const RECT& oldClient, bool moved) {
  const HWND handle = window.handle;
  gdi::Region uncovered(oldRect);
  uncovered.Subtract(window.rect);
  InvalidateUncovered(window.parent, uncovered, handle);
  Window* placed = Find(handle);
  if (placed == nullptr) return;
  const UINT classStyle = placed->windowClass ? placed->windowClass->style : 0;
  const bool widthChanged = placed->ClientWidth() != oldClient.right - oldClient.left;
  const bool heightChanged = placed->ClientHeight() != oldClient.bottom - oldClient.top;
  // A client area that shifted inside the window, say because a menu bar appeared, counts like a
  // move: the old pixels no longer sit where the client area expects them.
  const bool redrawAll = moved || (widthChanged && (classStyle & CS_HREDRAW)) ||
                         (heightChanged && (classStyle & CS_VREDRAW)) ||
                         placed->clientInWindow.left != oldClient.left || placed->clientInWindow.top != oldClient.top;
  if (redrawAll) {
    InvalidateEntireWindow(*placed);
    return;
  }
  // Old and new client areas can both start at 0,0 because a shifted origin has already returned
  // above. Growing from 100x50 to 120x50 leaves only the strip from x 100 to 120; shrinking leaves
  // nothing.
  gdi::Region fresh(RECT{0, 0, placed->ClientWidth(), placed->ClientHeight()});
  fresh.Subtract(RECT{0, 0, oldClient.right - oldClient.left, oldClient.bottom - oldClient.top});
  Invalidate(*placed, fresh, true);
  if (placed->HasNonClientArea()) placed->framePending = true;
}

WPARAM SizeKind(const Window& window) {
  // Minimized is tested first, so it wins if both style bits are set.
  if (window.style & WS_MINIMIZE) return SIZE_MINIMIZED;
  if (window.style & WS_MAXIMIZE) return SIZE_MAXIMIZED;
  return SIZE_RESTORED;
}

// Goes down through the children, first in the list being topmost, until no visible child holds
// the point. A point on the parent's own frame lies outside its client area and belongs to the
// parent.
HWND ChildAt(const Window& parent, POINT screenPoint) {
  if (!rects::Contains(ClientRectOnScreen(parent), screenPoint)) return parent.handle;
  for (HWND handle : parent.children) {
    const Window* child = Find(handle);
    if (child == nullptr || !child->Visible() || !rects::Contains(WindowRectOnScreen(*child), screenPoint)) continue;
    // The disabled child still covers what lies under it: the search stops here instead of trying
    // the siblings below.
    if (!child->Enabled()) return parent.handle;
    return ChildAt(*child, screenPoint);
  }
  return parent.handle;
}

bool OwnedBy(const Window& window, HWND topLevel) {
  // The window itself is not counted as its own owner, so WindowAt compares the handle separately.
  for (const Window* w = &window; w != nullptr && w->owner != 0; w = Find(w->owner)) {
    if (w->owner == topLevel) return true;
  }
  return false;
}

// A size no smaller than the window's WM_GETMINMAXINFO answer allows, as DefWindowProc's
// handling of a position change holds it on Windows.
SIZE AtLeastMinimum(HWND handle, SIZE size) {
  // Asking sends a message whose handler may destroy the window, so the caller must look the
  // handle up again. Only the minimum is applied here, whereas creation applies the maximum as
  // well.
  const MINMAXINFO info = AskTrackingLimits(handle);
  return SIZE{std::max<int>(size.cx, info.ptMinTrackSize.x), std::max<int>(size.cy, info.ptMinTrackSize.y)};
}

}  // namespace

void PlaceWindow(HWND handle, const RECT& rect) {
  RECT client = rect;
  // The rectangle goes in as the whole window in the parent's coordinates and the window procedure
  // shrinks it in place. The new rectangle is stored only afterwards, so during this message the
  // window still reports its old place.
  Send(handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
  Window* window = Find(handle);
  if (window == nullptr) return;
  window->rect = rect;
  const int width = window->Width(), height = window->Height();
  const auto clampX = [width](int x) { return std::clamp(x, 0, std::max(width, 0)); };
  const auto clampY = [height](int y) { return std::clamp(y, 0, std::max(height, 0)); };
  // The answer becomes relative to the window's corner and is held inside it. For a window at
  // 10,10 to 110,60 and an answer of 14,30 to 106,56, the result is 4,20 to 96,46.
  window->clientInWindow = RECT{clampX(client.left - rect.left), clampY(client.top - rect.top),
                                clampX(client.right - rect.left), clampY(client.bottom - rect.top)};
  // An answer with its right edge left of its left edge gives an empty client area, not a negative
  // width.
  window->clientInWindow.right = std::max(window->clientInWindow.right, window->clientInWindow.left);
  window->clientInWindow.bottom = std::max(window->clientInWindow.bottom, window->clientInWindow.top);
  if (window->surface != nullptr) {
    // Only the surface is capped; the window keeps the full size it was given.
    const int surfaceWidth = std::min(width, host::kMaxSurfaceSide);
    const int surfaceHeight = std::min(height, host::kMaxSurfaceSide);
    const host::Pixel fill = host::PixelFromColor(GetSysColor(COLOR_WINDOW));
    // A window off the screen draws nothing and is drawn whole as it shows: its pixels need no
    // keeping, and filling them can wait for the showing, which may lend it the host's instead.
    if (window->Visible()) {
      window->surface->Resize(surfaceWidth, surfaceHeight, fill);
    } else {
      window->surface->ResizeUnsettled(surfaceWidth, surfaceHeight, fill);
    }
  }
}

// The order is z-order, hiding, placing, invalidating, telling the host, WM_MOVE, WM_SIZE,
// showing, activating. A handler may destroy the window at several of these steps, so the pointer
// is looked up again from the handle before it is used further.
void ApplyPosition(HWND handle, HWND insertAfter, const RECT& target, UINT flags, bool fromHost) {
  Window* window = Find(handle);
  if (window == nullptr) return;
  if (!(flags & SWP_NOZORDER)) {
    Window* parent = Find(window->parent);
    if (IsTopLevel(*window) && insertAfter == HWND_TOP) {
      RaiseTopLevel(*window);
    } else if (parent != nullptr) {
      LinkAt(*parent, *window, insertAfter);
    }
    if (IsTopLevel(*window) && window->Visible() && !fromHost) {
      Backend().RaiseWindow(static_cast<host::HostWindowId>(handle));
    }
  }
  // Hiding comes before the move, so the host is not told to move a window that is going away.
  // Showing waits until the end, so the window appears at its final place.
  if ((flags & SWP_HIDEWINDOW) && window->Visible()) HideWithoutMessage(handle);
  window = Find(handle);
  if (window == nullptr) return;
  const RECT oldRect = window->rect;
  const RECT oldClient = window->clientInWindow;
  RECT rect = oldRect;
  // Moving shifts the whole rectangle and keeps its size: 10,10 to 110,60 sent to 30,40 becomes
  // 30,40 to 130,90.
  if (!(flags & SWP_NOMOVE)) rect = rects::Offset(rect, target.left - rect.left, target.top - rect.top);
  bool limited = false;
  if (!(flags & SWP_NOSIZE)) {
    SIZE size{std::max(target.right - target.left, 0), std::max(target.bottom - target.top, 0)};
    const bool resized = size.cx != oldRect.right - oldRect.left || size.cy != oldRect.bottom - oldRect.top;
    // A plain move asks for no limits, and neither does a minimized or maximized window.
    if (resized && HasTrackingLimits(window->style) && !(window->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
      const SIZE wanted = size;
      size = AtLeastMinimum(handle, size);
      // If the host shrinks a window to 80x40 and its minimum is 100x60, the size becomes 100x60
      // and this flag makes the host hear of it below, even with fromHost set.
      limited = size.cx != wanted.cx || size.cy != wanted.cy;
      window = Find(handle);
      if (window == nullptr) return;
    }
    rect.right = rect.left + size.cx;
    rect.bottom = rect.top + size.cy;
  }
  const bool moved = rect.left != oldRect.left || rect.top != oldRect.top;
  const bool sized = rect.right - rect.left != oldRect.right - oldRect.left ||
                     rect.bottom - rect.top != oldRect.bottom - oldRect.top;
  // SWP_FRAMECHANGED recomputes the client area even at an unchanged size. A plain move needs no
  // WM_NCCALCSIZE, since the client rectangle is kept relative to the window.
  if (sized || (flags & SWP_FRAMECHANGED)) {
    PlaceWindow(handle, rect);
  } else if (moved) {
    window->rect = rect;
  }
  window = Find(handle);
  if (window == nullptr) return;
  if ((moved || sized || (flags & SWP_FRAMECHANGED)) && IsShown(*window) && !(flags & SWP_NOREDRAW)) {
    InvalidateAfterChange(*window, oldRect, oldClient, moved);
  }
  window = Find(handle);
  if (window == nullptr) return;
  // The host is told of a size it asked for only when the window's smallest size changed it.
  if ((moved || sized) && IsTopLevel(*window) && window->Visible() && (!fromHost || limited)) {
    Backend().MoveWindow(static_cast<host::HostWindowId>(handle), WindowRectOnScreen(*window));
  }
  // Any move of the window carries its client area along, even when its offset inside the window
  // is unchanged.
  const bool clientMoved = moved || window->clientInWindow.left != oldClient.left ||
                           window->clientInWindow.top != oldClient.top;
  const bool clientSized = window->ClientWidth() != oldClient.right - oldClient.left ||
                           window->ClientHeight() != oldClient.bottom - oldClient.top;
  if (clientMoved) {
    Send(handle, WM_MOVE, 0,
         MAKELONG(static_cast<WORD>(window->rect.left + window->clientInWindow.left),
                  static_cast<WORD>(window->rect.top + window->clientInWindow.top)));
  }
  window = Find(handle);
  if (window != nullptr && clientSized) {
    // Tells ShowWindow that a shown window has had its WM_SIZE. It is set before sending, so a
    // handler that calls ShowWindow does not cause a second announcement. For a hidden window the
    // flag is left alone.
    if (IsShown(*window)) window->sizeShown = true;
    Send(handle, WM_SIZE, SizeKind(*window), MAKELONG(window->ClientWidth(), window->ClientHeight()));
  }
  window = Find(handle);
  if (window == nullptr) return;
  if ((flags & SWP_SHOWWINDOW) && !window->Visible()) ShowWithoutMessage(handle);
  window = Find(handle);
  // Activation is the default even for a mere move, so callers that must not take the focus pass
  // SWP_NOACTIVATE, as MoveWindow and Maximize do.
  if (window != nullptr && !(flags & SWP_NOACTIVATE) && IsTopLevel(*window) && window->Visible() &&
      window->Enabled()) {
    Activate(handle, WA_ACTIVE);
  }
}

HWND WindowAt(POINT screenPoint, HWND within) {
  for (HWND handle : Desktop().children) {
    const Window* topLevel = Find(handle);
    if (topLevel == nullptr || !topLevel->Visible() || !rects::Contains(WindowRectOnScreen(*topLevel), screenPoint)) continue;
    // Windows outside the group are looked through, not treated as covering the point, so one
    // lying on top does not end the search.
    if (within != 0 && handle != within && !OwnedBy(*topLevel, within)) continue;
    return ChildAt(*topLevel, screenPoint);
  }
  return 0;
}

}  // namespace user

using namespace user;

void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  // The 0 given as insertAfter has no effect because of SWP_NOZORDER.
  SetWindowPos(window, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  const Window* found = Find(window);
  if (found == nullptr || window == DesktopHandle()) return FALSE;
  ApplyPosition(window, insertAfter, RECT{x, y, x + width, y + height}, flags, false);
  return TRUE;
}

void BringWindowToTop(HWND window) {
  // The zero position and size are ignored through the flags. SWP_NOACTIVATE is absent, so a
  // visible, enabled top-level window is also activated.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void GetWindowRect(HWND window, RECT* rect) {
  const Window* found = Find(window);
  // For an unknown window the caller's rectangle is left untouched.
  if (found != nullptr && rect != nullptr) *rect = WindowRectOnScreen(*found);
}

void GetClientRect(HWND window, RECT* rect) {
  const Window* found = Find(window);
  if (found != nullptr && rect != nullptr) *rect = RECT{0, 0, found->ClientWidth(), found->ClientHeight()};
}

void ClientToScreen(HWND window, POINT* point) {
  const Window* found = Find(window);
  if (found == nullptr || point == nullptr) return;
  const POINT origin = ClientOriginOnScreen(*found);
  point->x += origin.x;
  point->y += origin.y;
}

void ScreenToClient(HWND window, POINT* point) {
  const Window* found = Find(window);
  if (found == nullptr || point == nullptr) return;
  const POINT origin = ClientOriginOnScreen(*found);
  point->x -= origin.x;
  point->y -= origin.y;
}

void MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  const Window* source = from == 0 ? &Desktop() : Find(from);
  const Window* destination = to == 0 ? &Desktop() : Find(to);
  if (source == nullptr || destination == nullptr || points == nullptr) return;
  // Handle 0 stands for the desktop on either side. With origins 100,50 and 30,20, the point 5,5
  // becomes 75,35.
  const POINT a = ClientOriginOnScreen(*source), b = ClientOriginOnScreen(*destination);
  for (UINT i = 0; i < count; ++i) {
    points[i].x += a.x - b.x;
    points[i].y += a.y - b.y;
  }
}

HWND WindowFromPoint(POINT screenPoint) { return WindowAt(screenPoint, 0); }

HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
  const Window* window = Find(parent);
  if (window == nullptr) return 0;
  // Outside the client area the answer is 0; inside it but over no child, it is the parent itself.
  if (!rects::Contains(RECT{0, 0, window->ClientWidth(), window->ClientHeight()}, clientPoint)) return 0;
  // Hidden and disabled children count here, as on Windows.
  for (HWND handle : window->children) {
    const Window* child = Find(handle);
    // A child's rectangle is already in the parent's client coordinates, so the point needs no
    // conversion. Only direct children are tried, and the first hit is the topmost.
    if (child != nullptr && rects::Contains(child->rect, clientPoint)) return handle;
  }
  return parent;
}
