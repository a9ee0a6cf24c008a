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
                    Move{"TwoPartsDiagonal", {{0, 0, 10, 30}, {10, 0, 25, 30}}, 6, -2},
                    Move{"SourceOffTheSurface", {{0, 0, 40, 30}}, -10, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// A lender that counts the surfaces it hears back from.
struct CountingLender : host::PixelLender {
  void Returned(const host::Surface&) override { ++returned; }
  int returned = 0;
};

// Memory lent to a surface holds what it shows until the lender takes it back; a copy, a
// resize or the surface's end never leaves anything pointing into it, and the lender hears of
// the last two.
TEST(SurfaceLoan, DrawsInLentMemoryUntilTakenBackOrTheSurfaceNoLongerFitsIt) {
  CountingLender lender;
  std::vector<host::Pixel> lent(6 * 4, 0);
  host::Surface surface = Numbered(6, 4);
  std::copy(surface.Pixels().begin(), surface.Pixels().end(), lent.begin());
  surface.Borrow(lent.data(), lender);
  surface.At(5, 3) = 0xABCDEF;
  EXPECT_EQ(lent.back(), 0xABCDEFu);

  const host::Surface copy = surface;
  EXPECT_FALSE(copy.Borrowed());
  EXPECT_NE(copy.Pixels().data(), lent.data());
  EXPECT_TRUE(std::ranges::equal(copy.Pixels(), lent));
  EXPECT_EQ(lender.returned, 0);

  surface.GiveBack();
  EXPECT_FALSE(surface.Borrowed());
  EXPECT_TRUE(std::ranges::equal(surface.Pixels(), lent));
  std::ranges::fill(lent, 0);
  EXPECT_EQ(surface.At(5, 3), 0xABCDEFu) << "the pixels were copied out of the lent memory";
  EXPECT_EQ(lender.returned, 0);

  surface.Borrow(lent.data(), lender);
  surface.Resize(7, 4);
  EXPECT_EQ(lender.returned, 1);
  EXPECT_FALSE(surface.Borrowed());
  EXPECT_NE(surface.Pixels().data(), lent.data());
  {
    host::Surface ending(6, 4);
    ending.Borrow(lent.data(), lender);
  }
  EXPECT_EQ(lender.returned, 2);

  surface = Numbered(6, 4);
  surface.Borrow(lent.data(), lender);
  surface.GiveBack(false);
  EXPECT_EQ(surface.width, 6);
  EXPECT_EQ(surface.height, 4);
  EXPECT_NE(surface.Pixels().data(), lent.data());
}

// Pixels made while their window is off the screen become their fill only as it shows, and not
// at all when a lender's memory has replaced them by then; a copy or a move stands for the same.
TEST(SurfaceUnsettled, TakesItsFillAsItSettlesUnlessLentMemoryCameFirst) {
  host::Surface surface;
  surface.ResizeUnsettled(6, 4, 0xFFFFFF);
  EXPECT_EQ(surface.width, 6);
  EXPECT_EQ(surface.height, 4);
  host::Surface copy = surface;
  surface.Settle();
  EXPECT_TRUE(std::ranges::all_of(surface.Pixels(), [](host::Pixel p) { return p == 0xFFFFFF; }));
  surface.At(0, 0) = 0x123456;
  surface.Settle();
  EXPECT_EQ(surface.At(0, 0), 0x123456u) << "a settled surface keeps what was drawn";

  const host::Surface moved = std::move(copy);
  host::Surface settledMove = moved;
  settledMove.Settle();
  EXPECT_EQ(settledMove.At(5, 3), 0xFFFFFFu);

  CountingLender lender;
  std::vector<host::Pixel> lent(6 * 4, 0x00FF00);
  host::Surface shown;
  shown.ResizeUnsettled(6, 4, 0xFFFFFF);
  shown.Borrow(lent.data(), lender);
  shown.Settle();
  EXPECT_TRUE(std::ranges::all_of(lent, [](host::Pixel p) { return p == 0x00FF00; }));
}

}  // namespace
