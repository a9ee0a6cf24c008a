// Region handles for the rest of the platform (USER's update regions, InvalidateRgn and the like).
#pragma once

#include "gdi/region.h"
#include "types.h"

namespace gdi {

// The region of `handle`, or null when it is not a live region.
const Region* RegionOf(HRGN handle);
// Replaces the region of `handle`; false when it is not a live region.
bool SetRegion(HRGN handle, Region region);
HRGN CreateRegionHandle(Region region);

}  // namespace gdi
