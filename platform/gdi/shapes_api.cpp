// Lines and outlined and filled shapes.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "gdi/drawing_tools.h"
#include "gdi/printer_dc.h"

using namespace gdi;

namespace {

// Dash and gap lengths of the styled pens, in pixels.
constexpr std::array<int, 2> kDash = {18, 6};
constexpr std::array<int, 2> kDot = {3, 3};
// Drawn and skipped lengths alternate, so the count must be even for the pattern to repeat: 9 on,
// 6 off, 3 on, 6 off makes a period of 24 pixels.
constexpr std::array<int, 4> kDashDot = {9, 6, 3, 6};
constexpr std::array<int, 6> kDashDotDot = {9, 3, 3, 3, 3, 3};

// Null when the pen draws nothing.
std::optional<LineStyle> PenStyle(const DeviceContext& dc) {
  const PenObject& pen = SelectedPen(dc);
  if (pen.style == PS_NULL) return std::nullopt;
  // Starts as a solid line with no gap ink; a dashed style with any width other than 1 stays that
  // way.
  LineStyle style{PenInk(dc, pen.color), pen.width, {}, std::nullopt};
  // Styled pens are one pixel wide, and their gaps take the background colour when it is opaque.
  if (pen.width == 1) {
    switch (pen.style) {
      case PS_DASH: style.dashes = kDash; break;
      case PS_DOT: style.dashes = kDot; break;
      case PS_DASHDOT: style.dashes = kDashDot; break;
      case PS_DASHDOTDOT: style.dashes = kDashDotDot; break;
      default: break;
    }
    if (!style.dashes.empty() && dc.state.backgroundMode == OPAQUE) style.gapInk = PenInk(dc, dc.state.backgroundColor);
  }
  return style;
}

// Joins the points in order, and `close` adds the edge from the last point back to the first. A
// null pen or a single point draws nothing.
void Outline(DeviceContext& dc, std::span<const POINT> points, bool close) {
  const std::optional<LineStyle> style = PenStyle(dc);
  if (!style || points.size() < 2) return;
  // A printer gets each segment as a record of width and colour; the dash pattern is not passed
  // on.
  if (dc.printer) {
    const PenObject& pen = SelectedPen(dc);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) RecordLine(dc, points[i], points[i + 1], pen.width, pen.color);
    if (close) RecordLine(dc, points.back(), points.front(), pen.width, pen.color);
    return;
  }
  // One phase variable serves all segments, so that dashes can run on round a corner instead of
  // starting afresh at each point.
  int phase = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) dc.painter.DrawLine(points[i], points[i + 1], *style, phase);
  if (close) dc.painter.DrawLine(points.back(), points.front(), *style, phase);
}

// Fills with the selected brush; a null brush leaves the inside as it is.
void FillWithBrush(DeviceContext& dc, const RECT& rect) {
  const BrushObject& brush = SelectedBrush(dc);
  if (brush.style == BS_NULL) return;
  if (dc.printer) {
    RecordFill(dc, rect, brush.color);
    return;
  }
  Pattern pattern;
  // The drawing mode becomes a ternary table with the brush in the pen's place: R2_COPYPEN (13)
  // gives 0xF0, a plain pattern copy.
  dc.painter.FillRect(rect, BrushInk(dc, brush, TernaryFromBinary(dc.state.rop2), pattern));
}

// The horizontal extent of each row of a rectangle with rounded corners (an ellipse when the
// corners are as large as the rectangle).
struct Row {
  int y;
  int left;
  int right;  // inclusive
};

// Corner sizes are full ellipse diameters, limited to the box; a size of 1 or less gives square
// corners. Radii run between the centres of the outermost pixels, hence the minus one. A 10 by 10
// ellipse at the origin has radius 4.5: row 0 has its inset of 5 cut to 4 and spans 4 to 5, row 1
// spans 2 to 7, and row 4 spans 0 to 9.
std::vector<Row> RoundedRows(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  std::vector<Row> rows;
  const double radiusX = std::max(0, std::min(cornerWidth, right - left) - 1) / 2.0;
  const double radiusY = std::max(0, std::min(cornerHeight, bottom - top) - 1) / 2.0;
  for (int y = top; y < bottom; ++y) {
    double dy = 0;
    if (y < top + radiusY) dy = top + radiusY - y;
    if (y > bottom - 1 - radiusY) dy = y - (bottom - 1 - radiusY);
    // The test avoids dividing by a zero radius, and the cap keeps the square root below from
    // getting a negative argument.
    const double ratio = radiusY > 0 ? std::min(1.0, dy / radiusY) : 0.0;
    // Even the flattest row of the curve keeps its middle pixels.
    const int inset = std::min(static_cast<int>(std::lround(radiusX - radiusX * std::sqrt(1.0 - ratio * ratio))),
                               (right - left - 1) / 2);
    rows.push_back(Row{y, left + inset, right - 1 - inset});
  }
  return rows;
}

// Paints fill and outline together as horizontal runs, one row at a time. Needs ordered
// coordinates, which Ellipse and RoundRect provide; an empty box draws nothing.
void DrawRounded(HDC handle, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  DeviceContext* dc = FindDC(handle);
  if (!dc || right <= left || bottom <= top) return;
  const std::vector<Row> rows = RoundedRows(left, top, right, bottom, cornerWidth, cornerHeight);
  const std::optional<LineStyle> pen = PenStyle(*dc);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if (!pen) {
      FillWithBrush(*dc, RECT{row.left, row.y, row.right + 1, row.y + 1});
      continue;
    }
    // The outline of a row reaches inward as far as the neighbouring rows begin, so that it
    // stays closed where the curve is flat; the first and last rows are all outline.
    const bool edge = i == 0 || i + 1 == rows.size();
    // In the 10 by 10 ellipse, row 1 spans 2 to 7 and row 0 starts at 4, so the inside of row 1 is
    // 4 to 5 and its outline covers 2 to 3 and 6 to 7. On an edge row these values make the fill
    // empty and the left line as long as the row.
    const int innerLeft = edge ? row.right + 1 : std::max({row.left + 1, rows[i - 1].left, rows[i + 1].left});
    const int innerRight = edge ? row.right : std::min({row.right - 1, rows[i - 1].right, rows[i + 1].right});
    FillWithBrush(*dc, RECT{innerLeft, row.y, innerRight + 1, row.y + 1});
    int phase = 0;
    dc->painter.DrawLine(POINT{row.left, row.y}, POINT{std::min(innerLeft, row.right + 1), row.y}, *pen, phase);
    // Line ends are given one past the last pixel. Edge rows fail this test, as the first line has
    // already covered them.
    if (innerRight + 1 <= row.right) dc->painter.DrawLine(POINT{innerRight + 1, row.y}, POINT{row.right + 1, row.y}, *pen, phase);
  }
}

// Fills a polygon by its pixel centres, with the even-odd or the winding rule.
void FillPolygon(DeviceContext& dc, std::span<const POINT> points) {
  if (SelectedBrush(dc).style == BS_NULL || points.size() < 3) return;
  int top = points[0].y;
  int bottom = points[0].y;
  for (const POINT& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  struct Crossing {
    double x;
    int direction;
  };
  for (int y = top; y < bottom; ++y) {
    // Vertices have whole coordinates, so none lies on this line: horizontal edges are never
    // crossed, and the division below cannot be by zero.
    const double centre = y + 0.5;
    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const POINT a = points[i];
      const POINT b = points[(i + 1) % points.size()];
      if ((a.y <= centre) == (b.y <= centre)) continue;
      // The edge from (0,0) to (10,10) crosses row 2 at x = 2.5. Edges going down count +1 and
      // those going up -1.
      crossings.push_back({a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].direction;
      // With directions +1, +1, -1, -1 the winding sums are 1, 2, 1, 0, so WINDING fills all three
      // stretches, while even-odd leaves out the middle one.
      const bool inside = dc.state.polyFillMode == WINDING ? winding != 0 : i % 2 == 0;
      if (!inside) continue;
      // Rounds to the first pixel whose centre is at or right of the crossing. Crossings at 2.5
      // and 6.2 fill pixels 2 to 5; as the end is exclusive, shapes sharing an edge do not both
      // paint a pixel there.
      const int from = static_cast<int>(std::ceil(crossings[i].x - 0.5));
      const int to = static_cast<int>(std::ceil(crossings[i + 1].x - 0.5));
      FillWithBrush(dc, RECT{from, y, to, y + 1});
    }
  }
}

}  // namespace

DWORD MoveTo(HDC handle, int x, int y) {
  POINT previous;
  if (!MoveToEx(handle, x, y, &previous)) return 0;
  return PackPoint(previous);
}

BOOL MoveToEx(HDC handle, int x, int y, POINT* previous) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

DWORD GetCurrentPosition(HDC handle) {
  const DeviceContext* dc = FindDC(handle);
  return dc ? PackPoint(dc->state.position) : 0;
}

// The current position moves to the end point even when a null pen draws nothing.
BOOL LineTo(HDC handle, int x, int y) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  const std::array<POINT, 2> line = {dc->state.position, POINT{x, y}};
  Outline(*dc, line, false);
  dc->state.position = POINT{x, y};
  return TRUE;
}

// Neither reads nor moves the current position.
BOOL Polyline(HDC handle, const POINT* points, int count) {
  DeviceContext* dc = FindDC(handle);
  if (!dc || !points || count < 2) return FALSE;
  Outline(*dc, std::span(points, static_cast<std::size_t>(count)), false);
  return TRUE;
}

// The fill goes first so that the outline lies on top of it. Two points have no inside and give
// only a line there and back.
BOOL Polygon(HDC handle, const POINT* points, int count) {
  DeviceContext* dc = FindDC(handle);
  if (!dc || !points || count < 2) return FALSE;
  const std::span<const POINT> corners(points, static_cast<std::size_t>(count));
  FillPolygon(*dc, corners);
  Outline(*dc, corners, true);
  return TRUE;
}

// Right and bottom are exclusive: for 0,0,10,10 the outline runs through pixels 0 and 9 and the
// fill covers 1 to 8.
BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (!PenStyle(*dc)) {
    // Without an outline the fill covers what the outline would: one pixel less to the right and below.
    FillWithBrush(*dc, RECT{left, top, right - 1, bottom - 1});
    return TRUE;
  }
  FillWithBrush(*dc, RECT{left + 1, top + 1, right - 1, bottom - 1});
  const std::array<POINT, 4> corners = {POINT{left, top}, POINT{right - 1, top}, POINT{right - 1, bottom - 1},
                                        POINT{left, bottom - 1}};
  Outline(*dc, corners, true);
  return TRUE;
}

// Corners as large as the box leave no straight sides, which makes the rounded rectangle an
// ellipse.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  if (!FindDC(dc)) return FALSE;
  DrawRounded(dc, std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom),
              std::abs(right - left), std::abs(bottom - top));
  return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  if (!FindDC(dc)) return FALSE;
  DrawRounded(dc, std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom),
              ellipseWidth, ellipseHeight);
  return TRUE;
}
