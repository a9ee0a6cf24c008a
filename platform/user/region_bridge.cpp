/*
 * Carries areas across by rebuilding them rectangle by rectangle: reading adds each part to a
 * fresh set, writing derives the region type from the part count.
 */
#include "user/region_bridge.h"

#include "gdi/gdi.h"
#include "gdi/region_handle.h"

namespace user {

RectSet AreaOfRegion(HRGN region) {
  RectSet area;
  for (const RECT& part : gdi::RegionRects(region)) area.Add(part);
  return area;
}

int SetRegionToArea(HRGN region, const RectSet& area) {
  gdi::SetRegionRects(region, area.Rects());
  const std::size_t parts = area.Rects().size();
  return parts == 0 ? NULLREGION : (parts == 1 ? SIMPLEREGION : COMPLEXREGION);
}

}  // namespace user
