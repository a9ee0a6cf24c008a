/*
 * Measures and paints a line by walking its characters with one shared advance rule, so that
 * measured and painted positions agree. The width is measured first, since callers need it to
 * align the line, and is then passed to the painting to form the cell. A row test based on the
 * font alone lets a line that misses the clip be skipped.
 */
#include "gdi/text_output.h"

#include <algorithm>

#include "gdi/drawing_tools.h"

namespace gdi {
namespace {

// Explicit spacing wins over tabs and the font, and must hold an entry for each character. A tab
// always moves on: with tabWidth 40 and penX 50 it advances 30 to reach 80, and from 80 a full 40.
int Advance(const FontFace& face, const TextLine& line, std::size_t index, int penX) {
  if (line.spacing) return line.spacing[index];
  const unsigned char c = static_cast<unsigned char>(line.text[index]);
  if (c == '\t' && line.tabWidth > 0) return line.tabWidth - penX % line.tabWidth;
  return face.GlyphOf(c).advance;
}

void PaintStroke(DeviceContext& dc, int left, int y, int width, Pixel color) {
  Ink ink;
  ink.color = color;
  dc.painter.FillRect(RECT{left, y, left + width, y + 1}, ink);
}

}  // namespace

int LineWidth(const FontFace& face, const TextLine& line) {
  int width = 0;
  for (std::size_t i = 0; i < line.text.size(); ++i) width += Advance(face, line, i, width);
  return width;
}

// What a line of text may set, whatever its characters: the cell (its background), the
// strike-out and underline rows, and every row a glyph of the face sets.
bool LineMayDraw(const DeviceContext& dc, const FontFace& face, int top) {
  const FontMetrics& metrics = face.Metrics();
  const RowSpan glyphs = face.GlyphRows();
  // Rows are counted from the cell's top, with the last one excluded. For ascent 12 and height 15
  // the strike-out is row 8 and the underline row 13, so ascent + 2 is the end of the underline.
  const int first = std::min({0, metrics.ascent - metrics.ascent / 3, glyphs.top});
  const int last = std::max({metrics.height, metrics.ascent + 2, glyphs.bottom});
  return dc.painter.MayDrawInRows(top + first, top + last);
}

RECT PaintLine(DeviceContext& dc, const FontObject& font, POINT topLeft, const TextLine& line, int width, bool opaque) {
  const FontFace& face = *font.choice.face;
  const FontMetrics& metrics = face.Metrics();
  const RECT cell{topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + metrics.height};
  // Most lines a repaint draws lie above or below the few rows it updates.
  if (!LineMayDraw(dc, face, topLeft.y)) return cell;
  // The background must go down before the glyphs, or it would cover them.
  if (opaque) {
    Ink background;
    background.color = PixelFromColor(dc.state.backgroundColor);
    dc.painter.FillRect(cell, background);
  }
  const Pixel color = PixelFromColor(dc.state.textColor);
  const int baseline = topLeft.y + metrics.ascent;
  int penX = 0;
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line.text[i]);
    const int advance = Advance(face, line, i, penX);
    const bool tab = c == '\t' && line.tabWidth > 0;
    // A tab draws no glyph but still moves the pen, and can still carry the underline mark.
    if (!tab) {
      const Glyph& glyph = face.GlyphOf(c);
      dc.painter.DrawMask(topLeft.x + penX, topLeft.y, glyph.runs, glyph.bounds, color);
    }
    if (static_cast<int>(i) == line.underlined) PaintStroke(dc, topLeft.x + penX, baseline + 1, advance, color);
    penX += advance;
  }
  // After the loop penX is the sum of the advances, so the strokes run under tabs and spaces too.
  if (font.logFont.lfUnderline) PaintStroke(dc, cell.left, baseline + 1, penX, color);
  if (font.logFont.lfStrikeOut) PaintStroke(dc, cell.left, baseline - metrics.ascent / 3, penX, color);
  return cell;
}

}  // namespace gdi
