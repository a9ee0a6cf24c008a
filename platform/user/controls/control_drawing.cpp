/*
 * Draws the controls' shared shapes out of filled rectangles. Every line, edge and arrow row goes
 * through FillSolid, which makes a brush for the one call and deletes it again. Right and bottom
 * bounds are exclusive, so a one-pixel line needs a rectangle one pixel thick.
 */
#include "user/controls/control_drawing.h"

#include <algorithm>

#include "gdi/gdi.h"
#include "user/user.h"

namespace controls {

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  const HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void FrameSolid(HDC dc, const RECT& rect, COLORREF color) {
  const HBRUSH brush = CreateSolidBrush(color);
  FrameRect(dc, &rect, brush);
  DeleteObject(brush);
}

void FillSystemColor(HDC dc, const RECT& rect, int colorIndex) {
  FillSolid(dc, rect, GetSysColor(colorIndex));
}

void DrawButtonFace(HDC dc, const RECT& rect, bool pressed, int depth) {
  FillSystemColor(dc, rect, COLOR_BTNFACE);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  if (pressed) {
    FillSolid(dc, {rect.left, rect.top, rect.right, rect.top + 1}, shadow);
    FillSolid(dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, shadow);
    return;
  }
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  // The light edges stop one pixel short of the far corners, which are left to the shadow.
  FillSolid(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, light);
  FillSolid(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, light);
  for (int i = 0; i < depth; ++i) {
    // Step i lies i pixels further in and is shortened by i at its ends, so a deeper shadow leaves
    // the light edges uncovered.
    FillSolid(dc, {rect.left + i, rect.bottom - 1 - i, rect.right - i, rect.bottom - i}, shadow);
    FillSolid(dc, {rect.right - 1 - i, rect.top + i, rect.right - i, rect.bottom - i}, shadow);
  }
}

void DrawArrow(HDC dc, const RECT& rect, ArrowDirection direction, COLORREF color) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const bool vertical = direction == ArrowDirection::Up || direction == ArrowDirection::Down;
  // The triangle is as wide as half the shorter side, rounded to an odd number of pixels so
  // that it has a sharp point.
  int base = std::max(1, std::min(width, height) / 2) | 1;
  // Each row is two pixels wider than the one before. In a 16 by 12 rectangle base is 6 | 1 = 7,
  // giving 4 rows of 1, 3, 5 and 7 pixels.
  const int rows = (base + 1) / 2;
  const int centreX = rect.left + width / 2;
  const int centreY = rect.top + height / 2;
  for (int row = 0; row < rows; ++row) {
    const int half = row;  // row 0 is the point
    const int offset = row - rows / 2;
    if (vertical) {
      // With 4 rows, offset runs from -2 to 1; subtracting it for Down puts the point at centreY +
      // 2, below the wide rows.
      const int y = direction == ArrowDirection::Up ? centreY + offset : centreY - offset;
      FillSolid(dc, {centreX - half, y, centreX + half + 1, y + 1}, color);
    } else {
      const int x = direction == ArrowDirection::Left ? centreX + offset : centreX - offset;
      FillSolid(dc, {x, centreY - half, x + 1, centreY + half + 1}, color);
    }
  }
}

}  // namespace controls
