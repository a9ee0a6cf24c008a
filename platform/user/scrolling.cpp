// ScrollWindow moves the pixels the window itself shows (never those of children on top of
// it, which clip it), invalidates what the move uncovers, and moves the part of a pending
// update region that lies in the scrolled rectangle along with the pixels. Only a scroll of
// the whole client area (no rectangle) moves the child windows too.
#include <vector>

#include "gdi/gdi.h"
#include "gdi/region_handle.h"
#include "user/caret.h"
#include "user/geometry.h"
#include "user/painting.h"
#include "user/presenter.h"
#include "user/window_placement.h"

namespace user {
namespace {

void MoveChildren(Window& window, int dx, int dy) {
  const std::vector<HWND> children = window.children;
  for (HWND handle : children) {
    const Window* child = Find(handle);
    if (child == nullptr) continue;
    ApplyPosition(handle, 0, rects::Offset(child->rect, dx, dy), SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE, false);
  }
}

}  // namespace
}  // namespace user

using namespace user;

void ScrollWindow(HWND window, int dx, int dy, const RECT* scrollRect, const RECT* clipRect) {
  Window* found = Find(window);
  if (found == nullptr || (dx == 0 && dy == 0)) return;
  const RECT client{0, 0, found->ClientWidth(), found->ClientHeight()};
  RECT area = scrollRect != nullptr ? rects::Intersection(*scrollRect, client) : client;
  if (clipRect != nullptr) area = rects::Intersection(area, *clipRect);
  HideCaretWhilePainting(window);

  Window* topLevel = TopLevelOf(window);
  if (IsShown(*found) && topLevel != nullptr && topLevel->surface != nullptr && !rects::IsEmpty(area)) {
    const POINT origin = ClientOriginInSurface(*found);
    gdi::Region visible = VisibleArea(*found, true);
    visible.Intersect(rects::Offset(area, origin.x, origin.y));
    // Pixels move only from where the window shows to where it shows.
    gdi::Region destination = visible;
    destination.Offset(dx, dy);
    destination.Intersect(visible);
    topLevel->surface->MovePixels(destination.Rects(), dx, dy);
    MarkDirty(topLevel->handle, visible);

    gdi::Region pending = found->update;
    pending.Intersect(area);
    found->update.Subtract(area);
    pending.Offset(dx, dy);
    pending.Intersect(area);
    found->update.Add(pending);

    gdi::Region uncovered(area);
    destination.Offset(-origin.x, -origin.y);
    uncovered.Subtract(destination);
    Invalidate(*found, uncovered, true);
  }
  if (scrollRect == nullptr) MoveChildren(*found, dx, dy);
  ShowCaretAfterPainting(window);
}

BOOL ScrollDC(HDC dc, int dx, int dy, const RECT* scrollRect, const RECT* clipRect, HRGN updateRegion,
              RECT* updateRect) {
  RECT area;
  if (scrollRect != nullptr) {
    area = *scrollRect;
  } else if (GetClipBox(dc, &area) == ERROR) {
    return FALSE;
  }
  if (clipRect != nullptr) area = rects::Intersection(area, *clipRect);
  const RECT destination = rects::Intersection(rects::Offset(area, dx, dy), area);
  if (!rects::IsEmpty(destination)) {
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    BitBlt(dc, destination.left, destination.top, destination.right - destination.left,
           destination.bottom - destination.top, dc, destination.left - dx, destination.top - dy, SRCCOPY);
    RestoreDC(dc, saved);
  }
  gdi::Region uncovered(area);
  uncovered.Subtract(destination);
  if (updateRect != nullptr) *updateRect = uncovered.Bounds();
  if (updateRegion != 0) gdi::SetRegion(updateRegion, uncovered);
  return TRUE;
}
