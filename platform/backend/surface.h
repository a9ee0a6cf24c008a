// The pixels of one top-level window: what GDI draws on and what a host backend shows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "types.h"

namespace host {

// 0x00RRGGBB per pixel, rows top to bottom.
using Pixel = std::uint32_t;

// The largest side of a top-level window's surface, in pixels: a window far larger than any
// screen keeps a surface of a size memory can hold, and its drawing stops at that edge.
inline constexpr int kMaxSurfaceSide = 4096;

constexpr Pixel PixelFromColor(COLORREF color) {
  return (static_cast<Pixel>(GetRValue(color)) << 16) | (static_cast<Pixel>(GetGValue(color)) << 8) |
         GetBValue(color);
}

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  void Resize(int newWidth, int newHeight, Pixel fill = 0xFFFFFF);
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  // Gives each pixel of `destination` (disjoint rectangles) the pixel (dx, dy) back from it,
  // as it was before any moved; pixels whose source is off the surface keep theirs.
  void MovePixels(std::span<const RECT> destination, int dx, int dy);
};

}  // namespace host
