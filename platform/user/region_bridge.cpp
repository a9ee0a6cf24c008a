#include "user/region_bridge.h"

#include "gdi/gdi.h"

namespace user {

RectSet AreaOfRegion(HRGN region) {
  RECT box;
  if (GetRgnBox(region, &box) == ERROR) return RectSet{};
  return RectSet(box);
}

RectSet AreaWithinRegion(HRGN region) {
  RECT box;
  return GetRgnBox(region, &box) == SIMPLEREGION ? RectSet(box) : RectSet{};
}

int SetRegionToArea(HRGN region, const RectSet& area) {
  SetRectRgn(region, 0, 0, 0, 0);
  for (const RECT& part : area.Rects()) {
    HRGN piece = CreateRectRgnIndirect(&part);
    CombineRgn(region, region, piece, RGN_OR);
    DeleteObject(piece);
  }
  const std::size_t parts = area.Rects().size();
  return parts == 0 ? NULLREGION : (parts == 1 ? SIMPLEREGION : COMPLEXREGION);
}

}  // namespace user
