// Update regions: what invalidates a window, which window paints next, and the paint itself.
#pragma once

#include "gdi/region.h"
#include "user/window.h"

namespace user {

// The first window in paint order that has something to paint: top-level windows in z-order,
// each before its children, so a parent erases before the children draw over it.
HWND FindWindowToPaint(HWND filter);
bool NeedsPaint(const Window& window);
void DiscardPaint(Window& window);

// Adds `clientArea` (client coordinates) to the window's update region. Children under it are
// invalidated too when the window does not clip them (they would be painted over) or when
// `allChildren` is set. Hidden windows have nothing to paint and are left alone.
void Invalidate(Window& window, gdi::Region clientArea, bool erase, bool allChildren = false);
// The whole window, frame included, and all its children.
void InvalidateEntireWindow(Window& window);
// What a window leaves uncovered in its parent (parent client coordinates) when it moves or
// hides: the parent and every sibling there paint again.
void InvalidateUncovered(HWND parent, const gdi::Region& parentClientArea, HWND leaving);

}  // namespace user
