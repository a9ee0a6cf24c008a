/*
 * Computes window positions by walking up the parent chain, and from them the region a window may
 * draw on. Stored rectangles are relative to the parent's client area, so screen positions are
 * summed on each request rather than kept. Surface coordinates are those screen positions less the
 * origin of the top-level window. VisibleArea builds on both: it starts from the window's
 * rectangle, cuts it to the surface and to its ancestors, then takes out what lies over it.
 */
#include "user/geometry.h"

#include "rect.h"

namespace user {

// Recurses with ClientOriginOnScreen, one level of parents per round, until no parent is found.
// With the parent's client origin at 100,120, a child at 10,20 is at 110,140.
POINT WindowOriginOnScreen(const Window& window) {
  const Window* parent = Find(window.parent);
  if (parent == nullptr) return POINT{window.rect.left, window.rect.top};
  const POINT parentClient = ClientOriginOnScreen(*parent);
  return POINT{parentClient.x + window.rect.left, parentClient.y + window.rect.top};
}

POINT ClientOriginOnScreen(const Window& window) {
  const POINT origin = WindowOriginOnScreen(window);
  return POINT{origin.x + window.clientInWindow.left, origin.y + window.clientInWindow.top};
}

RECT WindowRectOnScreen(const Window& window) {
  const POINT origin = WindowOriginOnScreen(window);
  return RECT{origin.x, origin.y, origin.x + window.Width(), origin.y + window.Height()};
}

RECT ClientRectOnScreen(const Window& window) {
  const POINT origin = ClientOriginOnScreen(window);
  return RECT{origin.x, origin.y, origin.x + window.ClientWidth(), origin.y + window.ClientHeight()};
}

namespace {

// Without a top-level window the origin is 0,0, which leaves the callers' results in screen
// coordinates.
POINT SurfaceOriginOnScreen(const Window& window) {
  const Window* topLevel = TopLevelOf(window.handle);
  return topLevel == nullptr ? POINT{} : WindowOriginOnScreen(*topLevel);
}

}  // namespace

RECT WindowRectInSurface(const Window& window) {
  const POINT surface = SurfaceOriginOnScreen(window);
  return rects::Offset(WindowRectOnScreen(window), -surface.x, -surface.y);
}

RECT ClientRectInSurface(const Window& window) {
  const POINT surface = SurfaceOriginOnScreen(window);
  return rects::Offset(ClientRectOnScreen(window), -surface.x, -surface.y);
}

POINT ClientOriginInSurface(const Window& window) {
  const RECT client = ClientRectInSurface(window);
  return POINT{client.left, client.top};
}

// The desktop ends the walk and its own visibility is not asked.
bool IsShown(const Window& window) {
  for (const Window* w = &window; w != nullptr && w->handle != DesktopHandle(); w = Find(w->parent)) {
    if (!w->Visible()) return false;
  }
  return true;
}

namespace {

// Subtracts the visible siblings above `window` from `area`.
void ExcludeSiblingsAbove(const Window& window, gdi::Region& area) {
  const Window* parent = Find(window.parent);
  if (parent == nullptr) return;
  for (HWND sibling : parent->children) {
    // Children are listed topmost first, so those after the window lie below it and take nothing
    // away.
    if (sibling == window.handle) return;
    const Window* above = Find(sibling);
    if (above != nullptr && above->Visible()) area.Subtract(WindowRectInSurface(*above));
  }
}

}  // namespace

gdi::Region VisibleArea(const Window& window, bool clientOnly) {
  const Window* topLevel = TopLevelOf(window.handle);
  if (!IsShown(window) || topLevel == nullptr || topLevel->surface == nullptr) return gdi::Region{};
  gdi::Region area(clientOnly ? ClientRectInSurface(window) : WindowRectInSurface(window));
  area.Intersect(RECT{0, 0, topLevel->surface->width, topLevel->surface->height});
  // Each round clips to one more ancestor, and tests WS_CLIPSIBLINGS on the window or ancestor it
  // has reached. A top-level window skips the loop, so other top-level windows are never
  // subtracted.
  for (const Window* w = &window; !IsTopLevel(*w); w = Find(w->parent)) {
    const Window* parent = Find(w->parent);
    area.Intersect(ClientRectInSurface(*parent));
    if (w->style & WS_CLIPSIBLINGS) ExcludeSiblingsAbove(*w, area);
  }
  // Looks only at the window's own style and direct children; each child is removed with its
  // frame, not just its client area.
  if (window.style & WS_CLIPCHILDREN) {
    for (HWND child : window.children) {
      const Window* below = Find(child);
      if (below != nullptr && below->Visible()) area.Subtract(WindowRectInSurface(*below));
    }
  }
  return area;
}

}  // namespace user
