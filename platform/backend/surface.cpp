#include "backend/surface.h"

#include <algorithm>

#include "rect.h"

namespace host {

void Surface::Resize(int newWidth, int newHeight, Pixel fill) {
  // Windows are placed again and again at the size they have; their pixels stay where they are.
  if (std::max(newWidth, 0) == width && std::max(newHeight, 0) == height) return;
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
  const RECT surface{0, 0, width, height};
  const RECT source = rects::Intersection(rects::Offset(bounds, -dx, -dy), surface);
  if (rects::IsEmpty(source)) return;
  // Rows are visited away from the direction of the move, so a row is read before anything is
  // written over it; one row's sources are taken first, since a move along the row overlaps.
  const RECT reach = rects::Intersection(rects::Offset(source, dx, dy), surface);
  const int rowLength = source.right - source.left;
  std::vector<Pixel> row(static_cast<std::size_t>(rowLength));
  const int first = dy > 0 ? reach.bottom - 1 : reach.top;
  const int step = dy > 0 ? -1 : 1;
  for (int y = first; y >= reach.top && y < reach.bottom; y += step) {
    std::copy_n(&At(source.left, y - dy), rowLength, row.begin());
    for (const RECT& part : destination) {
      if (y < part.top || y >= part.bottom) continue;
      const int left = std::max(part.left, reach.left);
      const int right = std::min(part.right, reach.right);
      if (left >= right) continue;
      std::copy_n(row.begin() + (left - dx - source.left), right - left, &At(left, y));
    }
  }
}

}  // namespace host
