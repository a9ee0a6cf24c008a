// The rectangle fills and frames USER draws with, for itself, the controls and the programs:
// a brush may be a system colour index + 1.
#include <optional>
#include <vector>

#include "gdi/drawing_tools.h"
#include "gdi/raster_op.h"
#include "user/user.h"

using namespace gdi;

namespace {

// The brush FillRect and FrameRect paint with: a brush handle, or a system colour index + 1,
// which USER's callers pass in its place.
std::optional<BrushObject> BrushForFill(HBRUSH brush) {
  const int colorIndex = static_cast<int>(brush) - 1;
  if (colorIndex >= 0 && colorIndex < COLOR_COUNT) return BrushObject{BS_SOLID, GetSysColor(colorIndex)};
  if (const BrushObject* object = FindObject<BrushObject>(brush)) return *object;
  return std::nullopt;
}

void FillWithInk(DeviceContext& dc, const RECT& rect, const BrushObject& brush, std::uint8_t rop) {
  if (brush.style == BS_NULL) return;
  Pattern pattern;
  dc.painter.FillRect(rect, BrushInk(dc, brush, rop, pattern));
}

// The four sides of a one-pixel frame, none overlapping another, so that an inverting ink
// touches each pixel once.
std::vector<RECT> FrameSides(const RECT& r) {
  std::vector<RECT> sides = {RECT{r.left, r.top, r.right, r.top + 1}};
  if (r.bottom - r.top > 1) sides.push_back(RECT{r.left, r.bottom - 1, r.right, r.bottom});
  if (r.bottom - r.top > 2) {
    sides.push_back(RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1});
    if (r.right - r.left > 1) sides.push_back(RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1});
  }
  return sides;
}

}  // namespace

int FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = FindDC(handle);
  const std::optional<BrushObject> fill = BrushForFill(brush);
  if (!dc || !rect || !fill) return 0;
  FillWithInk(*dc, *rect, *fill, kTernaryPatternCopy);
  return 1;
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = FindDC(handle);
  const std::optional<BrushObject> frame = BrushForFill(brush);
  if (!dc || !rect || !frame) return 0;
  if (IsRectEmpty(rect)) return 1;
  for (const RECT& side : FrameSides(*rect)) FillWithInk(*dc, side, *frame, kTernaryPatternCopy);
  return 1;
}

void InvertRect(HDC handle, const RECT* rect) {
  DeviceContext* dc = FindDC(handle);
  if (!dc || !rect) return;
  Ink invert;
  invert.rop = kTernaryDestinationInvert;
  dc->painter.FillRect(*rect, invert);
}

// Every other pixel of the frame is inverted, so drawing the same frame again removes it.
void DrawFocusRect(HDC handle, const RECT* rect) {
  DeviceContext* dc = FindDC(handle);
  if (!dc || !rect || IsRectEmpty(rect)) return;
  static const Pattern kDots = [] {
    Pattern dots{};
    for (int cell = 0; cell < 64; ++cell) dots[cell] = ((cell / 8 + cell % 8) % 2 == 0) ? kPixelMask : 0;
    return dots;
  }();
  Ink ink;
  ink.pattern = &kDots;
  ink.rop = kTernaryPatternInvert;
  for (const RECT& side : FrameSides(*rect)) dc->painter.FillRect(side, ink);
}
