// Where windows are: screen and surface coordinates, and the part of a window that can be
// drawn (its parents' client areas, less clipped children and siblings).
#pragma once

#include "gdi/region.h"
#include "user/window.h"

namespace user {

POINT WindowOriginOnScreen(const Window& window);
POINT ClientOriginOnScreen(const Window& window);
RECT WindowRectOnScreen(const Window& window);
RECT ClientRectOnScreen(const Window& window);
// Surface coordinates: relative to the top-left corner of the top-level window's surface.
RECT WindowRectInSurface(const Window& window);
RECT ClientRectInSurface(const Window& window);
POINT ClientOriginInSurface(const Window& window);

// The window and all its ancestors are visible.
bool IsShown(const Window& window);

// What a DC of the window may draw on, in surface coordinates: the client area (or the whole
// window) within every ancestor's client area, less visible children when the window has
// WS_CLIPCHILDREN and less the siblings above it (and above its ancestors) that have
// WS_CLIPSIBLINGS set on the lower window.
gdi::Region VisibleArea(const Window& window, bool clientOnly);

}  // namespace user
