#include "user/dialogs/dialog_units.h"

#include <algorithm>

#include "gdi/gdi.h"
#include "user/user.h"

namespace dialogs {
namespace {

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

SIZE BaseUnitsOf(HFONT font) {
  const HDC dc = GetDC(0);
  const HGDIOBJ previous = font != 0 ? SelectObject(dc, font) : 0;
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  int width = metrics.tmAveCharWidth;
  // The bit is set for a variable-pitch font.
  if (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) {
    SIZE letters;
    GetTextExtentPoint(dc, kLetters, 52, &letters);
    width = (letters.cx / 26 + 1) / 2;
  }
  if (previous != 0) SelectObject(dc, previous);
  ReleaseDC(0, dc);
  return SIZE{std::max(width, 1), std::max(metrics.tmHeight, 1)};
}

UnitRect ToPixels(const UnitRect& units, SIZE base) {
  // Window coordinates are words: a template at the edge of the range stays inside it.
  const auto word = [](int pixels) { return std::clamp(pixels, -32768, 32767); };
  return UnitRect{word(units.x * base.cx / 4), word(units.y * base.cy / 8), word(units.width * base.cx / 4),
                  word(units.height * base.cy / 8)};
}

}  // namespace dialogs
