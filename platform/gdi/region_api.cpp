// Region objects and painting them.
#include "gdi/clipping.h"
#include "gdi/drawing_tools.h"
#include "gdi/region_handle.h"

namespace gdi {

// The pointer leads to the stored region itself, not a copy, so a later SetRegion on the same
// handle changes what it shows.
const Region* RegionOf(HRGN handle) {
  const RegionObject* object = FindObject<RegionObject>(handle);
  return object ? &object->region : nullptr;
}

bool SetRegion(HRGN handle, Region region) {
  RegionObject* object = FindObject<RegionObject>(handle);
  if (!object) return false;
  object->region = std::move(region);
  return true;
}

HRGN CreateRegionHandle(Region region) { return HRGN(AddObject(RegionObject{std::move(region)})); }

Region RegionCopyOf(HRGN handle) {
  const Region* region = RegionOf(handle);
  return region ? *region : Region{};
}

// Counting rectangles is enough because a region keeps one canonical form: {0,0,5,5} united with
// {5,0,10,5} is stored as the single {0,0,10,5} and so is SIMPLEREGION.
int RegionKind(const Region& region) {
  if (region.IsEmpty()) return NULLREGION;
  return region.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

std::vector<RECT> RegionRects(HRGN handle) {
  const Region* region = RegionOf(handle);
  return region ? region->Rects() : std::vector<RECT>{};
}

void SetRegionRects(HRGN handle, std::span<const RECT> rects) { SetRegion(handle, Region::FromRects(rects)); }

}  // namespace gdi

using namespace gdi;

namespace {

// Does nothing for a null brush, yet FillRgn and PaintRgn still report TRUE then.
void PaintRegion(HDC handle, const Region& region, const BrushObject& brush, std::uint8_t rop) {
  DeviceContext* dc = FindDC(handle);
  if (!dc || brush.style == BS_NULL) return;
  // Declared outside the call so that it is still alive while FillRegion runs, whatever the ink
  // keeps of it.
  Pattern pattern;
  dc->painter.FillRegion(region, BrushInk(*dc, brush, rop, pattern));
}

}  // namespace

// An empty rectangle still gets a handle; its region just holds no rectangles.
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return CreateRegionHandle(Region(RECT{left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : 0;
}

void SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  SetRegion(region, Region(RECT{left, top, right, bottom}));
}

// The destination must already be a live region and may also be one of the sources. Every ERROR
// return comes before SetRegion, so a failed call leaves it as it was. For example, {0,0,10,10}
// RGN_DIFF {5,0,10,10} stores {0,0,5,10} and returns SIMPLEREGION.
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
  const Region* first = RegionOf(source1);
  if (!RegionOf(destination) || !first) return ERROR;
  if (mode == RGN_COPY) {
    const Region copy = *first;
    SetRegion(destination, copy);
    return RegionKind(copy);
  }
  // Looked up only after RGN_COPY has returned, so a copy accepts any value for source2.
  const Region* second = RegionOf(source2);
  if (!second) return ERROR;
  RegionOperation operation;
  switch (mode) {
    case RGN_AND: operation = RegionOperation::Intersect; break;
    case RGN_OR: operation = RegionOperation::Union; break;
    case RGN_XOR: operation = RegionOperation::Xor; break;
    case RGN_DIFF: operation = RegionOperation::Subtract; break;
    default: return ERROR;
  }
  Region combined = first->Combined(*second, operation);
  // Read before the move below, which leaves `combined` with unspecified contents.
  const int kind = RegionKind(combined);
  SetRegion(destination, std::move(combined));
  return kind;
}

int OffsetRgn(HRGN handle, int dx, int dy) {
  const Region* region = RegionOf(handle);
  if (!region) return ERROR;
  Region moved = *region;
  moved.Offset(dx, dy);
  const int kind = RegionKind(moved);
  SetRegion(handle, std::move(moved));
  return kind;
}

BOOL PtInRegion(HRGN handle, int x, int y) {
  const Region* region = RegionOf(handle);
  return region && region->Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN handle, const RECT* rect) {
  const Region* region = RegionOf(handle);
  return region && rect && region->Intersects(*rect) ? TRUE : FALSE;
}

// An empty region gives an all-zero box and NULLREGION; on ERROR the box is not written.
int GetRgnBox(HRGN handle, RECT* box) {
  const Region* region = RegionOf(handle);
  if (!region || !box) return ERROR;
  *box = region->Bounds();
  return RegionKind(*region);
}

// Two empty regions are equal, but a dead handle is not equal even to itself.
BOOL EqualRgn(HRGN region1, HRGN region2) {
  const Region* first = RegionOf(region1);
  const Region* second = RegionOf(region2);
  return first && second && *first == *second ? TRUE : FALSE;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  const Region* area = RegionOf(region);
  const BrushObject* fill = FindObject<BrushObject>(brush);
  if (!FindDC(dc) || !area || !fill) return FALSE;
  PaintRegion(dc, *area, *fill, kTernaryPatternCopy);
  return TRUE;
}

BOOL PaintRgn(HDC dc, HRGN region) {
  const DeviceContext* context = FindDC(dc);
  const Region* area = RegionOf(region);
  if (!context || !area) return FALSE;
  PaintRegion(dc, *area, SelectedBrush(*context), kTernaryPatternCopy);
  return TRUE;
}

// The destination-invert table ignores the pattern, so the brush colour has no effect; the brush
// is solid only to get past the BS_NULL test in PaintRegion. A pixel of 0xFF0000 becomes 0x00FFFF.
BOOL InvertRgn(HDC dc, HRGN region) {
  const Region* area = RegionOf(region);
  if (!FindDC(dc) || !area) return FALSE;
  PaintRegion(dc, *area, BrushObject{BS_SOLID, 0}, kTernaryDestinationInvert);
  return TRUE;
}
