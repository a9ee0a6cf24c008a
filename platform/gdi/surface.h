// The pixels of one top-level window: what GDI draws on and what a host backend shows.
#pragma once

#include <cstdint>
#include <vector>

#include "types.h"

namespace gdi {

// 0x00RRGGBB per pixel, rows top to bottom.
using Pixel = std::uint32_t;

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
  // Moves the pixels of `area` by (dx, dy); what would leave `area` is dropped and the
  // uncovered part keeps its old pixels, as ScrollWindow leaves it for the next paint.
  void Scroll(const RECT& area, int dx, int dy);
};

}  // namespace gdi
