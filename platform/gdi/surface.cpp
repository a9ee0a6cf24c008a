/*
 * Resizes a pixel buffer stored row by row and shifts blocks of pixels within it. Both build a
 * temporary buffer first, so no pixel is overwritten before it has been read.
 */
#include "gdi/surface.h"

#include <algorithm>

namespace gdi {

// Keeps the top left part common to both sizes and gives `fill` to the rest. The old width locates
// the source rows, so the members change only after the copy.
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

// Pixels shifted out of the clipped area are dropped, and uncovered ones keep their old values:
// with dx = 3, the three leftmost columns stay unchanged.
void Surface::Scroll(const RECT& area, int dx, int dy) {
  const RECT clipped{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, width),
                     std::min(area.bottom, height)};
  if (clipped.left >= clipped.right || clipped.top >= clipped.bottom) return;
  const int rowLength = clipped.right - clipped.left;
  std::vector<Pixel> copy(static_cast<std::size_t>(rowLength) * (clipped.bottom - clipped.top));
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    std::copy_n(&At(clipped.left, y), rowLength, copy.begin() + static_cast<std::ptrdiff_t>(y - clipped.top) * rowLength);
  }
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    const int targetY = y + dy;
    if (targetY < clipped.top || targetY >= clipped.bottom) continue;
    for (int x = clipped.left; x < clipped.right; ++x) {
      const int targetX = x + dx;
      if (targetX < clipped.left || targetX >= clipped.right) continue;
      At(targetX, targetY) = copy[static_cast<std::size_t>(y - clipped.top) * rowLength + (x - clipped.left)];
    }
  }
}

}  // namespace gdi
