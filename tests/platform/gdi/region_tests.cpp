/*
 * Checks region arithmetic at two levels: through HRGN handles and the GDI calls, and directly on
 * gdi::Region. Results are judged by the pixels they cover, with Area summing the rectangles and
 * CoveredPixels counting points, so that a wrong shape and overlapping rectangles both show up.
 * Several tests rely on equal pixel sets giving equal regions, however they were built. The random
 * test compares each operation with plain boolean logic, and the last one goes to the limits of
 * int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "gdi/gdi.h"
#include "gdi/region.h"
#include "gdi/region_handle.h"

namespace {

// Overlapping rectangles are counted twice here, which is what makes a comparison with
// CoveredPixels telling. The products are plain int, so this suits small regions only.
int Area(const gdi::Region& region) {
  int area = 0;
  for (const RECT& r : region.Rects()) area += (r.right - r.left) * (r.bottom - r.top);
  return area;
}

// Checks that a region's rectangles are disjoint by comparing their summed area with a count
// of the pixels they cover.
int CoveredPixels(const gdi::Region& region) {
  // Visits each pixel of the bounding box once, so the cost grows with the box and not with the
  // number of rectangles.
  const RECT box = region.Bounds();
  int count = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) count += region.Contains(x, y) ? 1 : 0;
  }
  return count;
}

// The mode goes to CombineRgn and kind is the complexity it should return; the area is in pixels,
// and the two points lie in and out of the result.
struct CombineCase {
  int mode;
  int kind;
  int area;
  POINT inside;
  POINT outside;
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

// Two overlapping squares: (0,0)-(10,10) and (5,5)-(15,15).
TEST_P(CombineTest, CombinesOverlappingSquares) {
  const CombineCase& c = GetParam();
  const HRGN a = CreateRectRgn(0, 0, 10, 10);
  const HRGN b = CreateRectRgn(5, 5, 15, 15);
  // CombineRgn writes into an existing region, so the destination is created first, empty.
  const HRGN result = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(result, a, b, c.mode), c.kind);
  // Refers to the region behind the handle, so it is used only before the handles are deleted.
  const gdi::Region& region = *gdi::RegionOf(result);
  EXPECT_EQ(Area(region), c.area);
  EXPECT_EQ(CoveredPixels(region), c.area);
  EXPECT_TRUE(PtInRegion(result, c.inside.x, c.inside.y));
  EXPECT_FALSE(PtInRegion(result, c.outside.x, c.outside.y));
  for (HRGN r : {a, b, result}) DeleteObject(r);
}

// Each square has 100 pixels and they share 5 * 5 = 25: OR gives 200 - 25 = 175, XOR 200 - 50 =
// 150 and DIFF 100 - 25 = 75. COPY takes the first square alone, so (12,12), which is only in the
// second, is outside.
INSTANTIATE_TEST_SUITE_P(Modes, CombineTest,
                         ::testing::Values(CombineCase{RGN_AND, SIMPLEREGION, 25, {7, 7}, {2, 2}},
                                           CombineCase{RGN_OR, COMPLEXREGION, 175, {12, 12}, {12, 2}},
                                           CombineCase{RGN_XOR, COMPLEXREGION, 150, {2, 2}, {7, 7}},
                                           CombineCase{RGN_DIFF, COMPLEXREGION, 75, {2, 8}, {7, 7}},
                                           CombineCase{RGN_COPY, SIMPLEREGION, 100, {7, 7}, {12, 12}}));

TEST(RegionTest, SamePixelsMakeEqualRegions) {
  const HRGN whole = CreateRectRgn(0, 0, 10, 10);
  const HRGN left = CreateRectRgn(0, 0, 4, 10);
  const HRGN right = CreateRectRgn(4, 0, 10, 10);
  const HRGN joined = CreateRectRgn(0, 0, 0, 0);
  // The halves share the edge x = 4 and must merge into one rectangle; left as two they would not
  // be a SIMPLEREGION.
  EXPECT_EQ(CombineRgn(joined, right, left, RGN_OR), SIMPLEREGION);
  EXPECT_TRUE(EqualRgn(joined, whole));
  // Column 4 belongs to the right half only, so the halves have no pixel in common. The earlier
  // content of joined is replaced.
  EXPECT_EQ(CombineRgn(joined, left, right, RGN_AND), NULLREGION);
  EXPECT_FALSE(EqualRgn(joined, whole));
}

TEST(RegionTest, OverlappingRectanglesBecomeDisjoint) {
  // The third rectangle lies within the first and the fourth has no width, so neither adds to 100
  // + 100 - 25 = 175.
  const std::vector<RECT> rects = {{0, 0, 10, 10}, {5, 5, 15, 15}, {2, 2, 4, 4}, {20, 0, 20, 5}};
  const gdi::Region region = gdi::Region::FromRects(rects);
  EXPECT_EQ(Area(region), 175);
  EXPECT_EQ(CoveredPixels(region), 175);
}

TEST(RegionTest, HandlesGiveAndTakeRectangles) {
  const HRGN region = CreateRectRgn(0, 0, 0, 0);
  const std::vector<RECT> overlapping = {{0, 0, 4, 4}, {2, 2, 6, 6}};
  gdi::SetRegionRects(region, overlapping);
  int area = 0;
  for (const RECT& r : gdi::RegionRects(region)) area += (r.right - r.left) * (r.bottom - r.top);
  // 16 + 16 less the shared 2 * 2 pixels.
  EXPECT_EQ(area, 28);
  DeleteObject(region);
  EXPECT_TRUE(gdi::RegionRects(region).empty());
}

TEST(RegionTest, MovesAndMeasures) {
  const HRGN region = CreateRectRgn(1, 2, 3, 4);
  EXPECT_EQ(OffsetRgn(region, 10, 20), SIMPLEREGION);
  RECT box;
  EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
  const RECT expected{11, 22, 13, 24};
  EXPECT_TRUE(EqualRect(&box, &expected));
  // Starts at the region's exclusive right edge, 13, and so shares no pixel with it; the next one
  // shares just (12,23).
  const RECT touching{13, 22, 20, 30};
  const RECT overlapping{12, 23, 20, 30};
  EXPECT_FALSE(RectInRegion(region, &touching));
  EXPECT_TRUE(RectInRegion(region, &overlapping));
  // Equal left and right edges make the region empty, whatever its height.
  SetRectRgn(region, 5, 5, 5, 9);
  EXPECT_EQ(GetRgnBox(region, &box), NULLREGION);
  DeleteObject(region);
}

TEST(RegionTest, StaleRegionHandlesFail) {
  const HRGN region = CreateRectRgn(0, 0, 5, 5);
  const HRGN other = CreateRectRgn(0, 0, 5, 5);
  ASSERT_TRUE(DeleteObject(region));
  EXPECT_FALSE(DeleteObject(region));
  RECT box;
  EXPECT_EQ(GetRgnBox(region, &box), ERROR);
  // A dead handle fails both as a source and, in the next call, as the destination.
  EXPECT_EQ(CombineRgn(other, region, other, RGN_OR), ERROR);
  EXPECT_EQ(CombineRgn(region, other, other, RGN_OR), ERROR);
  EXPECT_FALSE(PtInRegion(region, 1, 1));
  EXPECT_EQ(gdi::RegionOf(region), nullptr);
  EXPECT_EQ(gdi::RegionOf(static_cast<HRGN>(GetStockObject(BLACK_BRUSH))), nullptr) << "a brush is not a region";
}

// Random overlapping rectangles on a small grid, combined every way and checked pixel by pixel;
// the result built in another order must come out as the same rectangles.
TEST(RegionTest, RandomCombinationsMatchPixelByPixel) {
  // The fixed seed repeats the same rectangles on each run, so a trial number in a failure can be
  // followed up.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(0, 12);
  auto randomRects = [&](int count) {
    std::vector<RECT> rects;
    for (int k = 0; k < count; ++k) {
      const int x = coordinate(random), y = coordinate(random);
      // Sides are 0 to 6 long, so some rectangles are empty and no edge lies beyond 12 + 6 = 18.
      rects.push_back(RECT{x, y, x + coordinate(random) / 2, y + coordinate(random) / 2});
    }
    return rects;
  };
  const gdi::RegionOperation operations[] = {gdi::RegionOperation::Intersect, gdi::RegionOperation::Union,
                                             gdi::RegionOperation::Xor, gdi::RegionOperation::Subtract};
  for (int trial = 0; trial < 100; ++trial) {
    // Some sides are single rectangles, which take the shortcuts.
    const gdi::Region a = gdi::Region::FromRects(randomRects(trial % 5 == 0 ? 1 : 4));
    const gdi::Region b = gdi::Region::FromRects(randomRects(trial % 3 == 0 ? 1 : 4));
    for (gdi::RegionOperation operation : operations) {
      const gdi::Region combined = a.Combined(b, operation);
      std::vector<RECT> pixels;
      // From -1 to 19, which leaves a margin around the largest extent, 0 to 18, to catch pixels
      // set outside it.
      for (int y = -1; y < 20; ++y) {
        for (int x = -1; x < 20; ++x) {
          const bool inA = a.Contains(x, y), inB = b.Contains(x, y);
          const bool expected = operation == gdi::RegionOperation::Intersect ? inA && inB
                                : operation == gdi::RegionOperation::Union   ? inA || inB
                                : operation == gdi::RegionOperation::Xor     ? inA != inB
                                                                             : inA && !inB;
          ASSERT_EQ(combined.Contains(x, y), expected) << "trial " << trial << " at " << x << "," << y;
          if (expected) pixels.push_back(RECT{x, y, x + 1, y + 1});
        }
      }
      EXPECT_EQ(Area(combined), CoveredPixels(combined)) << "trial " << trial;
      // The pixels were gathered from the top left; reversed, they build the region from the
      // bottom right, and the outcome must not depend on that.
      std::reverse(pixels.begin(), pixels.end());
      EXPECT_TRUE(gdi::Region::FromRects(pixels) == combined) << "trial " << trial;
      // In place with a plain rectangle (possibly empty) comes to the same as with its region.
      const RECT rect = randomRects(1).front();
      // A copy, because Combine changes the region it is called on and a is needed for the other
      // operations.
      gdi::Region inPlace = a;
      inPlace.Combine(rect, operation);
      EXPECT_TRUE(inPlace == a.Combined(gdi::Region(rect), operation)) << "trial " << trial;
    }
  }
}

TEST(RegionTest, InPlaceOperationsMatchCombinations) {
  gdi::Region area(RECT{0, 0, 10, 10});
  area.Subtract(RECT{3, 3, 6, 6});
  EXPECT_TRUE(area == gdi::Region(RECT{0, 0, 10, 10}).Subtracted(gdi::Region(RECT{3, 3, 6, 6})));
  // 100 less the 3 * 3 hole; the pixel added next lies inside that hole.
  EXPECT_EQ(Area(area), 91);
  area.Add(RECT{4, 4, 5, 5});
  EXPECT_EQ(Area(area), 92);
  area.Intersect(RECT{0, 0, 5, 5});
  // The 5 by 5 corner has 25 pixels, of which the hole takes 2 * 2, and the pixel added at (4,4)
  // gives one back: 25 - 4 + 1 = 22.
  EXPECT_EQ(Area(area), 22);
  EXPECT_FALSE(area.Contains(3, 3));
  EXPECT_TRUE(area.Contains(4, 4));
  area.Clear();
  EXPECT_TRUE(area.IsEmpty());
}

// Rectangles reaching the ends of the coordinate range combine like any others.
TEST(RegionTest, CombinesAtTheEndsOfTheCoordinateRange) {
  const RECT everything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  const RECT small{0, 0, 10, 10};
  EXPECT_TRUE(gdi::Region(everything).United(gdi::Region(small)) == gdi::Region(everything));
  const gdi::Region holed = gdi::Region(everything).Subtracted(gdi::Region(small));
  // One rectangle above the hole, one on each side and one below. Area is no use here, as the
  // width INT_MAX - INT_MIN does not fit an int.
  EXPECT_EQ(holed.Rects().size(), 4u);
  EXPECT_TRUE(holed.Contains(INT_MIN, INT_MIN));
  // Right and bottom edges are exclusive, so INT_MAX - 1 is the last pixel.
  EXPECT_TRUE(holed.Contains(INT_MAX - 1, INT_MAX - 1));
  EXPECT_FALSE(holed.Contains(5, 5));
  EXPECT_TRUE(holed.United(gdi::Region(small)) == gdi::Region(everything));
}

}  // namespace
