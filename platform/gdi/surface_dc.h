// How USER gets device contexts for windows: a DC that draws on part of a surface.
#pragma once

#include <optional>
#include <vector>

#include "gdi/pixels.h"
#include "types.h"

namespace gdi {

// Opens a device context on `surface`. Logical (0, 0) maps to `origin` (surface pixels), and
// nothing is drawn outside `visible`, a set of disjoint rectangles in surface pixels (USER
// computes it from the window's rectangle, its parents, clipped children and siblings).
// `window` is recorded with every traced text so tests can tell whose text it was.
HDC OpenSurfaceDC(Surface& surface, POINT origin, std::vector<RECT> visible, HWND window);

// Moves an open DC to other pixels (a window that moved or whose visible part changed
// while its DC stays valid, e.g. a class or own DC). Unused DCs need not be updated.
void RetargetSurfaceDC(HDC dc, Surface& surface, POINT origin, std::vector<RECT> visible);

// Frees a DC made by OpenSurfaceDC; its selected objects go back to their owners.
void CloseSurfaceDC(HDC dc);

}  // namespace gdi

namespace gdi {

// Where a DC made by OpenSurfaceDC draws, for USER's ScrollDC; none for other DCs.
struct SurfaceDCTarget {
  Surface* surface = nullptr;
  POINT origin{};
  std::vector<RECT> visible;
};
std::optional<SurfaceDCTarget> TargetOfSurfaceDC(HDC dc);

// The size of the screen that GetDeviceCaps reports (1024 x 768 until the host sets it).
void SetScreenSize(SIZE size);
SIZE ScreenSize();
// A display of two colours, as a user may choose (WIN16_MONOCHROME=1) or a test sets: GetDeviceCaps
// then reports NUMCOLORS 2, so that programs pick black and white. The pixels stay as drawn.
void SetMonochromeDisplay(bool monochrome);
bool MonochromeDisplay();

}  // namespace gdi
