/*
 * Checks the arithmetic between the program's pixels and the larger pixels of a host window. Going
 * out, rows and whole surfaces are enlarged by repeating pixels in blocks, and window sides are
 * multiplied and limited. Coming back, points and sizes are divided by the same factor but rounded
 * differently.
 */
#include "backend/host_scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

// `left` and `right` count enlarged pixels, and position x shows the source pixel x / factor. With
// factor 3, the positions 2 to 6 come from the pixels 0, 1, 1, 1 and 2, which gives 1, 2, 2, 2, 3.
TEST(HostScale, ARowIsEnlargedByBlocksEvenWhereItsEndsCutOne) {
  const std::vector<Pixel> row{1, 2, 3, 4};
  struct Case {
    int factor, left, right;
    std::vector<Pixel> enlarged;
  };
  const std::vector<Case> cases = {
      {1, 1, 3, {2, 3}},
      {2, 0, 8, {1, 1, 2, 2, 3, 3, 4, 4}},
      {2, 1, 6, {1, 2, 2, 3, 3}},
      {3, 2, 7, {1, 2, 2, 2, 3}},
      {3, 4, 5, {2}},
      {4, 1, 9, {1, 1, 1, 2, 2, 2, 2, 3}},
  };
  for (const Case& test : cases) {
    // The fill value does not occur in the row, so a position left unwritten shows up.
    std::vector<Pixel> out(test.right - test.left, 0xDEAD);
    EnlargeRow(row.data(), test.factor, test.left, test.right, out.data());
    EXPECT_EQ(out, test.enlarged) << test.factor << " from " << test.left;
  }
}

TEST(HostScale, EverySurfacePixelBecomesABlockOfItself) {
  Surface source;
  source.Resize(3, 2);
  for (int i = 0; i < 6; ++i) source.Pixels()[i] = 0x10 * (i + 1);
  const Surface enlarged = Enlarged(source, 3);
  ASSERT_EQ(enlarged.width, 9);
  ASSERT_EQ(enlarged.height, 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 9; ++x) EXPECT_EQ(enlarged.At(x, y), source.At(x / 3, y / 3)) << x << "," << y;
  }
}

// Plain integer division would turn -1 into 0, a point inside the window. A size of 801 becomes
// 401 so that the last, half-covered pixel is included.
TEST(HostScale, HostPointsFloorAndHostSizesRoundUp) {
  const HostScale scale{2};
  EXPECT_EQ(scale.FromHost(5), 2);
  EXPECT_EQ(scale.FromHost(-1), -1);  // left of the window stays left of it
  EXPECT_EQ(scale.FromHost(-4), -2);
  EXPECT_EQ(scale.SizeFromHost(801), 401);
  EXPECT_EQ(scale.SizeFromHost(800), 400);
}

// The surface limit applies before the factor and the window limit after it. The least result is
// one host pixel, not one enlarged pixel: 3 x -5 gives 1, not 3.
TEST(HostScale, AHostWindowHasASaneSizeWhateverIsAskedFor) {
  struct Case {
    int factor, side, hostSide;
  };
  for (const Case& test : std::vector<Case>{{1, 0, 1},
                                            {1, 640, 640},
                                            {2, 640, 1280},
                                            {1, 32767, kMaxSurfaceSide},
                                            {2, 32767, 2 * kMaxSurfaceSide},
                                            {3, 32767, kMaxHostWindowSide},
                                            {3, -5, 1}}) {
    EXPECT_EQ(HostScale{test.factor}.HostSide(test.side), test.hostSide) << test.factor << " x " << test.side;
  }
}

}  // namespace
}  // namespace host
