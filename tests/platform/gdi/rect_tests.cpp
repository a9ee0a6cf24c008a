#include <gtest/gtest.h>

#include "gdi/gdi.h"
#include "rect_printer.h"

namespace {

struct RectCase {
  RECT a;
  RECT b;
  BOOL intersects;
  RECT intersection;
  RECT united;
  RECT aLessB;
};

std::ostream& operator<<(std::ostream& out, const RectCase& c) { return out << c.a << " and " << c.b; }

class RectOperationsTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectOperationsTest, IntersectUniteSubtract) {
  const RectCase& c = GetParam();
  RECT result;
  EXPECT_EQ(IntersectRect(&result, &c.a, &c.b), c.intersects);
  EXPECT_TRUE(EqualRect(&result, &c.intersection)) << result;
  UnionRect(&result, &c.a, &c.b);
  EXPECT_TRUE(EqualRect(&result, &c.united)) << result;
  SubtractRect(&result, &c.a, &c.b);
  EXPECT_TRUE(EqualRect(&result, &c.aLessB)) << result;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectOperationsTest,
    ::testing::Values(
        // Overlapping corners: the difference is not a rectangle, so it is the first one whole.
        RectCase{{0, 0, 10, 10}, {5, 5, 15, 15}, TRUE, {5, 5, 10, 10}, {0, 0, 15, 15}, {0, 0, 10, 10}},
        // Touching edges do not intersect.
        RectCase{{0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}, {0, 0, 20, 10}, {0, 0, 10, 10}},
        // A band across the bottom cuts the first one shorter.
        RectCase{{0, 0, 10, 10}, {-5, 6, 15, 20}, TRUE, {0, 6, 10, 10}, {-5, 0, 15, 20}, {0, 0, 10, 6}},
        // An empty rectangle adds nothing to a union, wherever it lies.
        RectCase{{2, 2, 4, 4}, {50, 50, 50, 60}, FALSE, {0, 0, 0, 0}, {2, 2, 4, 4}, {2, 2, 4, 4}},
        // Covered completely: nothing is left.
        RectCase{{2, 2, 4, 4}, {0, 0, 9, 9}, TRUE, {2, 2, 4, 4}, {0, 0, 9, 9}, {0, 0, 0, 0}}));

TEST(RectHelpersTest, EdgesAndMoves) {
  RECT r;
  SetRect(&r, 1, 2, 5, 6);
  EXPECT_TRUE(PtInRect(&r, POINT{1, 2}));
  EXPECT_FALSE(PtInRect(&r, POINT{5, 2})) << "the right edge is outside";
  EXPECT_FALSE(PtInRect(&r, POINT{1, 6})) << "the bottom edge is outside";
  OffsetRect(&r, 10, -2);
  InflateRect(&r, 1, 2);
  const RECT expected{10, -2, 16, 6};
  EXPECT_TRUE(EqualRect(&r, &expected));
  EXPECT_FALSE(IsRectEmpty(&r));
  InflateRect(&r, -3, 0);
  EXPECT_TRUE(IsRectEmpty(&r));
  SetRectEmpty(&r);
  EXPECT_TRUE(IsRectEmpty(&r));
  EXPECT_TRUE(IsRectEmpty(nullptr));
}

}  // namespace
