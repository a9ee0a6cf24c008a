// Between USER's rectangle sets and GDI region handles.
#pragma once

#include "user/rect_set.h"

namespace user {

RectSet AreaOfRegion(HRGN region);
// Makes `region` exactly `area`; returns the region type (NULLREGION, SIMPLEREGION, ...).
int SetRegionToArea(HRGN region, const RectSet& area);

}  // namespace user
