// Between USER's rectangle sets and GDI region handles, through GDI's public calls.
#pragma once

#include "user/rect_set.h"

namespace user {

// The region's bounds stand for the region: a little more is painted than asked, never less.
RectSet AreaOfRegion(HRGN region);
// Part of the region, never more: the region itself when it is one rectangle, else nothing
// (validating less than asked only repaints more).
RectSet AreaWithinRegion(HRGN region);
// Makes `region` exactly `area`; returns the region type (NULLREGION, SIMPLEREGION, ...).
int SetRegionToArea(HRGN region, const RectSet& area);

}  // namespace user
