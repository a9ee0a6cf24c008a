// Region handles for the rest of the platform (USER's GetUpdateRgn, InvalidateRgn and the like).
#pragma once

#include <span>
#include <vector>

#include "gdi/region.h"
#include "types.h"

namespace gdi {

// The region of `handle`, or null when it is not a live region.
const Region* RegionOf(HRGN handle);
// Replaces the region of `handle`; false when it is not a live region.
bool SetRegion(HRGN handle, Region region);
HRGN CreateRegionHandle(Region region);
// A copy of the region of `handle`; empty when it is not a live region.
Region RegionCopyOf(HRGN handle);
// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionKind(const Region& region);

// The same as plain rectangles: disjoint, banded; empty for a handle that is not a region.
std::vector<RECT> RegionRects(HRGN handle);
// Makes the region the union of `rects` (which may overlap); nothing for a non-region.
void SetRegionRects(HRGN handle, std::span<const RECT> rects);

}  // namespace gdi
