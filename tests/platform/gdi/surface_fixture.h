// A small white surface with a DC on the whole of it, and ways to look at its pixels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/surface.h"
#include "gdi/gdi.h"
#include "gdi/surface_dc.h"
#include "rect_printer.h"

namespace gdi_test {

inline constexpr host::Pixel kWhite = 0xFFFFFF;
inline constexpr host::Pixel kBlack = 0x000000;

class SurfaceTest : public ::testing::Test {
 protected:
  explicit SurfaceTest(int width = 24, int height = 16) {
    surface.Resize(width, height, kWhite);
    dc = gdi::OpenSurfaceDC(surface, POINT{0, 0}, {RECT{0, 0, width, height}}, 0);
  }
  ~SurfaceTest() override { gdi::CloseSurfaceDC(dc); }

  host::Pixel At(int x, int y) const { return surface.At(x, y); }

  // The pixels of one row, '#' for black, '.' for white and '?' for any other colour.
  std::string Row(int y, int from = 0, int to = -1) const {
    std::string row;
    for (int x = from; x < (to < 0 ? surface.width : to); ++x) {
      const host::Pixel p = surface.At(x, y);
      row += p == kBlack ? '#' : p == kWhite ? '.' : '?';
    }
    return row;
  }

  // The smallest rectangle holding every pixel that is not white; empty when there is none.
  RECT InkBounds() const {
    RECT bounds{surface.width, surface.height, 0, 0};
    for (int y = 0; y < surface.height; ++y) {
      for (int x = 0; x < surface.width; ++x) {
        if (surface.At(x, y) == kWhite) continue;
        bounds = RECT{std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                      std::max(bounds.bottom, y + 1)};
      }
    }
    return bounds.left < bounds.right ? bounds : RECT{};
  }

  int CountPixels(host::Pixel color) const {
    return static_cast<int>(std::ranges::count(surface.Pixels(), color));
  }

  host::Surface surface;
  HDC dc = 0;
};

}  // namespace gdi_test
