/*
 * Finds the left and top edges of a text's cell by shifting its reference point as the alignment
 * asks.
 */
#include "print/page.h"

namespace print {

int TextLeft(const PageText& text, const PrinterFont& font) {
  const int width = static_cast<int>(text.text.size()) * font.CharWidth();
  switch (text.horizontal) {
    case Horizontal::Left: return text.x;
    case Horizontal::Right: return text.x - width;
    // At 12 points a character is 30 pixels wide, so three centred on 300 start at 255.
    case Horizontal::Centre: return text.x - width / 2;
  }
  return text.x;
}

int TextTop(const PageText& text, const PrinterFont& font) {
  switch (text.vertical) {
    case Vertical::Top: return text.y;
    case Vertical::Baseline: return text.y - font.Ascent();
    case Vertical::Bottom: return text.y - font.Height();
  }
  return text.y;
}

}  // namespace print
