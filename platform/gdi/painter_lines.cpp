// Lines: straight runs as rectangle fills, everything else stepped by Bresenham's algorithm.
#include <cstdlib>
#include <numeric>

#include "gdi/painter.h"

namespace gdi {
namespace {

// Whether the pixel at `phase` along a styled line is part of a dash.
bool InDash(std::span<const int> dashes, int phase) {
  const int period = std::accumulate(dashes.begin(), dashes.end(), 0);
  int position = period > 0 ? phase % period : 0;
  for (std::size_t i = 0; i < dashes.size(); ++i) {
    if (position < dashes[i]) return i % 2 == 0;
    position -= dashes[i];
  }
  return true;
}

}  // namespace

void Painter::DrawLine(POINT from, POINT to, const LineStyle& style, int& phase) {
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  const int half = (style.width - 1) / 2;
  const bool straight = dx == 0 || dy == 0;
  if (straight && style.dashes.empty()) {
    // The end point is excluded, on whichever side of the start it lies.
    const int top = from.y - half;
    const int left = from.x - half;
    RECT run;
    if (dy == 0) {
      run = to.x > from.x ? RECT{from.x, top, to.x, top + style.width} : RECT{to.x + 1, top, from.x + 1, top + style.width};
    } else {
      run = to.y > from.y ? RECT{left, from.y, left + style.width, to.y} : RECT{left, to.y + 1, left + style.width, from.y + 1};
    }
    FillRect(run, style.ink);
    phase += std::max(dx, dy);
    return;
  }
  const int stepX = from.x < to.x ? 1 : -1;
  const int stepY = from.y < to.y ? 1 : -1;
  int error = dx - dy;
  POINT point = from;
  while (point.x != to.x || point.y != to.y) {
    const bool dash = style.dashes.empty() || InDash(style.dashes, phase);
    const Ink* ink = dash ? &style.ink : style.gapInk ? &*style.gapInk : nullptr;
    if (ink) FillRect(RECT{point.x - half, point.y - half, point.x - half + style.width, point.y - half + style.width}, *ink);
    ++phase;
    const int doubled = 2 * error;
    if (doubled > -dy) {
      error -= dy;
      point.x += stepX;
    }
    if (doubled < dx) {
      error += dx;
      point.y += stepY;
    }
  }
}

}  // namespace gdi
