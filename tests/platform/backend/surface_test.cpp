#include "backend/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

host::Surface Numbered(int width, int height) {
  host::Surface surface;
  surface.Resize(width, height);
  for (std::size_t i = 0; i < surface.Pixels().size(); ++i) surface.Pixels()[i] = static_cast<host::Pixel>(i);
  return surface;
}

// What MovePixels promises, pixel by pixel from a copy taken before the move.
host::Surface MovedOneByOne(const host::Surface& before, const std::vector<RECT>& destination, int dx, int dy) {
  host::Surface after = before;
  for (const RECT& part : destination) {
    for (int y = part.top; y < part.bottom; ++y) {
      for (int x = part.left; x < part.right; ++x) {
        if (before.Contains(x - dx, y - dy)) after.At(x, y) = before.At(x - dx, y - dy);
      }
    }
  }
  return after;
}

struct Move {
  const char* name;
  std::vector<RECT> destination;
  int dx;
  int dy;
};
void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

class SurfaceMove : public testing::TestWithParam<Move> {};

TEST_P(SurfaceMove, GivesEachPixelTheOneItsMoveBringsFromBefore) {
  const host::Surface before = Numbered(40, 30);
  host::Surface surface = before;
  surface.MovePixels(GetParam().destination, GetParam().dx, GetParam().dy);
  EXPECT_TRUE(std::ranges::equal(surface.Pixels(),
                                 MovedOneByOne(before, GetParam().destination, GetParam().dx, GetParam().dy).Pixels()));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SurfaceMove,
    testing::Values(Move{"UpOneRow", {{0, 0, 40, 29}}, 0, -1}, Move{"DownThreeRows", {{2, 3, 38, 30}}, 0, 3},
                    Move{"Left", {{0, 0, 35, 30}}, -5, 0}, Move{"Right", {{5, 2, 40, 20}}, 5, 0},
                    Move{"Diagonal", {{0, 0, 30, 25}}, 4, 2},
                    // Two parts of a clipped window, one reading where the other writes.
                    Move{"TwoPartsDown", {{0, 5, 20, 30}, {20, 10, 40, 30}}, 0, 4},
                    Move{"TwoPartsAlongTheRow", {{0, 0, 10, 30}, {10, 0, 25, 30}}, 6, 0},
                    Move{"SourceOffTheSurface", {{0, 0, 40, 30}}, -10, 12}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
