#include "backend/surface.h"

#include <algorithm>

#include "rect.h"

namespace host {

void Surface::Resize(int newWidth, int newHeight, Pixel fill) {
  std::vector<Pixel> resized(static_cast<std::size_t>(std::max(newWidth, 0)) * std::max(newHeight, 0), fill);
  for (int y = 0; y < std::min(height, newHeight); ++y) {
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, std::min(width, newWidth),
                resized.begin() + static_cast<std::ptrdiff_t>(y) * newWidth);
  }
  width = std::max(newWidth, 0);
  height = std::max(newHeight, 0);
  pixels = std::move(resized);
}

void Surface::MovePixels(std::span<const RECT> destination, int dx, int dy) {
  if (destination.empty()) return;
  RECT bounds = destination.front();
  for (const RECT& part : destination) UnionRect(&bounds, &bounds, &part);
  const RECT source = rects::Intersection(rects::Offset(bounds, -dx, -dy), RECT{0, 0, width, height});
  if (rects::IsEmpty(source)) return;
  // The sources are copied first, since destination and source may overlap.
  const int rowLength = source.right - source.left;
  std::vector<Pixel> copy(static_cast<std::size_t>(rowLength) * (source.bottom - source.top));
  for (int y = source.top; y < source.bottom; ++y) {
    std::copy_n(&At(source.left, y), rowLength, copy.begin() + static_cast<std::ptrdiff_t>(y - source.top) * rowLength);
  }
  for (const RECT& part : destination) {
    for (int y = part.top; y < part.bottom; ++y) {
      for (int x = part.left; x < part.right; ++x) {
        const int sx = x - dx, sy = y - dy;
        if (sx < source.left || sx >= source.right || sy < source.top || sy >= source.bottom) continue;
        At(x, y) = copy[static_cast<std::size_t>(sy - source.top) * rowLength + (sx - source.left)];
      }
    }
  }
}

}  // namespace host
