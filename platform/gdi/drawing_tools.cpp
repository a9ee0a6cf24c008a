/*
 * Resolves the handles and colours in a DC's state into objects and inks for drawing. Lookups
 * happen anew on each call and end in a stock object, so the references returned need that stock
 * object to exist. BrushInk expands hatches and patterns into 64 cells owned by the caller, while
 * PenInk yields a plain colour.
 */
#include "gdi/drawing_tools.h"

#include <array>

namespace gdi {
namespace {

// Rows of the six hatch styles, one byte per row, bit 7 the leftmost cell.
constexpr std::array<std::array<std::uint8_t, 8>, 6> kHatches = {{
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
}};

}  // namespace

const PenObject& SelectedPen(const DeviceContext& dc) {
  if (const PenObject* pen = FindObject<PenObject>(dc.state.pen)) return *pen;
  return *FindObject<PenObject>(StockObject(BLACK_PEN));
}

const BrushObject& SelectedBrush(const DeviceContext& dc) {
  if (const BrushObject* brush = FindObject<BrushObject>(dc.state.brush)) return *brush;
  return *FindObject<BrushObject>(StockObject(WHITE_BRUSH));
}

const FontObject& SelectedFont(const DeviceContext& dc) {
  if (const FontObject* font = FindObject<FontObject>(dc.state.font)) return *font;
  return *FindObject<FontObject>(StockObject(SYSTEM_FONT));
}

const FontFace& SelectedFace(const DeviceContext& dc) { return *SelectedFont(dc).choice.face; }

Ink BrushInk(const DeviceContext& dc, const BrushObject& brush, std::uint8_t rop, Pattern& storage) {
  Ink ink;
  ink.rop = rop;
  ink.color = PixelFromColor(brush.color);
  ink.patternOrigin = dc.state.brushOrigin;
  if (brush.style == BS_HATCHED) {
    // The remainder keeps an odd hatch number inside the table: 7 picks row set 1.
    const auto& rows = kHatches[static_cast<std::size_t>(brush.hatch) % kHatches.size()];
    const Pixel background = PixelFromColor(dc.state.backgroundColor);
    for (int cell = 0; cell < 64; ++cell) {
      // Cells run row by row from the top left: cell 10 is row 1, column 2, and so tests bit 5.
      const bool line = (rows[cell / 8] >> (7 - cell % 8)) & 1;
      storage[cell] = line ? ink.color : background;
      // In transparent mode the gaps are marked as holes, bit n for cell n. Their background
      // colour is stored all the same.
      if (!line && dc.state.backgroundMode == TRANSPARENT) ink.patternHoles |= std::uint64_t{1} << cell;
    }
    ink.pattern = &storage;
  } else if (brush.style == BS_PATTERN) {
    storage = brush.pattern;
    if (brush.monochromePattern) {
      for (Pixel& cell : storage) {
        // Zero cells take the text colour and the others the background. This is done on the
        // caller's copy, so the brush keeps its two-valued pattern and follows later colour
        // changes.
        cell = PixelFromColor(cell == 0 ? dc.state.textColor : dc.state.backgroundColor);
      }
    }
    ink.pattern = &storage;
  }
  return ink;
}

Ink PenInk(const DeviceContext& dc, COLORREF color) {
  Ink ink;
  ink.color = PixelFromColor(color);
  ink.rop = TernaryFromBinary(dc.state.rop2);
  return ink;
}

}  // namespace gdi
