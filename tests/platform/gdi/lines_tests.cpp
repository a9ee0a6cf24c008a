/*
 * Draws lines and shapes on a white surface and checks the exact pixels they set. The line cases
 * run through one parameterized test, and the shapes have a test each, reading the result as pixel
 * counts, row strings or the bounds of the ink. Nearly all the expectations rest on half-open
 * geometry: a line leaves out its end point, and a rectangle its right and bottom edges. Pens and
 * brushes made by a test are deselected before they are deleted.
 */
#include <cstdlib>

#include "surface_fixture.h"
#include "user/user.h"

namespace gdi_test {
namespace {

struct LineCase {
  POINT from;
  POINT to;
};

// Lets a failing case print as its two points.
std::ostream& operator<<(std::ostream& out, const LineCase& c) {
  return out << "(" << c.from.x << "," << c.from.y << ")->(" << c.to.x << "," << c.to.y << ")";
}

class LineTest : public SurfaceTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, DrawsFromTheStartUpToButNotIncludingTheEnd) {
  const LineCase& c = GetParam();
  MoveTo(dc, c.from.x, c.from.y);
  ASSERT_TRUE(LineTo(dc, c.to.x, c.to.y));
  // A line sets one pixel for each step along its longer axis: (20,2)->(3,12) spans 17 by 10 and
  // so has 17 pixels.
  const int length = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
  EXPECT_EQ(CountPixels(kBlack), length);
  // With no length even the start stays white, as it is also the end left out.
  EXPECT_EQ(At(c.from.x, c.from.y), length > 0 ? kBlack : kWhite);
  EXPECT_EQ(At(c.to.x, c.to.y), kWhite);
  EXPECT_EQ(GetCurrentPosition(dc), static_cast<DWORD>(MAKELONG(c.to.x, c.to.y)));
}

// Both ways along each axis, two slopes, and a line of no length.
INSTANTIATE_TEST_SUITE_P(Directions, LineTest,
                         ::testing::Values(LineCase{{2, 3}, {12, 3}}, LineCase{{12, 3}, {2, 3}}, LineCase{{4, 1}, {4, 9}},
                                           LineCase{{4, 9}, {4, 1}}, LineCase{{1, 1}, {9, 9}}, LineCase{{20, 2}, {3, 12}},
                                           LineCase{{5, 5}, {5, 5}}));

class ShapeTest : public SurfaceTest {};

TEST_F(ShapeTest, MoveToReturnsThePreviousPosition) {
  MoveTo(dc, 3, 4);
  EXPECT_EQ(MoveTo(dc, 7, 8), static_cast<DWORD>(MAKELONG(3, 4)));
  POINT previous;
  MoveToEx(dc, 0, 0, &previous);
  EXPECT_EQ(previous.x, 7);
  EXPECT_EQ(previous.y, 8);
}

TEST_F(ShapeTest, DottedPenLeavesGapsInTheBackgroundWhenOpaque) {
  const HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  SelectObject(dc, dotted);
  SetBkColor(dc, RGB(255, 0, 0));
  MoveTo(dc, 0, 1);
  LineTo(dc, 12, 1);
  // Dashes and gaps are three pixels each; the gaps show the red background, which Row prints as
  // '?'. Column 12 is the end point and stays white.
  EXPECT_EQ(Row(1, 0, 13), "###???###???.");
  SetBkMode(dc, TRANSPARENT);
  MoveTo(dc, 0, 2);
  LineTo(dc, 12, 2);
  EXPECT_EQ(Row(2, 0, 13), "###...###....");
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(dotted);
}

TEST_F(ShapeTest, InvertingPenUndoesItself) {
  SetROP2(dc, R2_NOT);
  MoveTo(dc, 1, 1);
  LineTo(dc, 20, 13);
  // The count also shows that no pixel is visited twice, since a second inversion would turn it
  // white again.
  EXPECT_EQ(CountPixels(kBlack), 19);
  MoveTo(dc, 1, 1);
  LineTo(dc, 20, 13);
  EXPECT_EQ(CountPixels(kWhite), surface.width * surface.height);
}

TEST_F(ShapeTest, WidePenIsCentredOnTheLine) {
  const HPEN wide = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  SelectObject(dc, wide);
  MoveTo(dc, 2, 5);
  LineTo(dc, 10, 5);
  // Three rows, 4 to 6, around y = 5; the width adds nothing to the line's ends, which stay at 2
  // and 10.
  EXPECT_EQ(InkBounds(), (RECT{2, 4, 10, 7}));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(wide);
}

TEST_F(ShapeTest, RectangleOutlinesInsideItsBoundsAndFills) {
  SelectObject(dc, GetStockObject(GRAY_BRUSH));
  Rectangle(dc, 1, 1, 6, 5);
  EXPECT_EQ(Row(0, 0, 7), ".......");
  // The right edge 6 is exclusive, so the outline's last column is 5.
  EXPECT_EQ(Row(1, 0, 7), ".#####.");
  EXPECT_EQ(Row(2, 0, 7), ".#???#.");
  EXPECT_EQ(Row(4, 0, 7), ".#####.");
  EXPECT_EQ(Row(5, 0, 7), ".......");
}

TEST_F(ShapeTest, RectangleWithoutOutlineIsOnePixelSmaller) {
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Rectangle(dc, 1, 1, 6, 5);
  // Columns 1 to 4 and rows 1 to 3 are filled: the column and row the outline would have taken on
  // the right and bottom stay white.
  EXPECT_EQ(InkBounds(), (RECT{1, 1, 5, 4}));
}

TEST_F(ShapeTest, EllipseFillsItsBoundsSymmetrically) {
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Ellipse(dc, 2, 1, 20, 13);
  EXPECT_EQ(InkBounds(), (RECT{2, 1, 20, 13}));
  for (int y = 1; y < 13; ++y) {
    const std::string row = Row(y, 2, 20);
    EXPECT_EQ(row, std::string(row.rbegin(), row.rend())) << "row " << y;
    // Rows 1 to 12 mirror about the middle, so y pairs with 13 - y: 1 with 12, 6 with 7.
    EXPECT_EQ(row, Row(13 - y, 2, 20)) << "row " << y;
  }
  EXPECT_EQ(At(2, 1), kWhite) << "the corners are outside";
  EXPECT_EQ(At(11, 7), kBlack);
}

TEST_F(ShapeTest, PolygonFillsByPixelCentres) {
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  const POINT square[] = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
  Polygon(dc, square, 4);
  EXPECT_EQ(InkBounds(), (RECT{2, 2, 8, 6}));
  // The centres 2.5 to 7.5 across and 2.5 to 5.5 down lie inside, giving 6 * 4 = 24.
  EXPECT_EQ(CountPixels(kBlack), 24);
}

TEST_F(ShapeTest, FrameAndInvertAndFocusRectangles) {
  const RECT box{2, 2, 8, 6};
  FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(CountPixels(kBlack), 2 * 6 + 2 * 2);
  InvertRect(dc, &box);
  EXPECT_EQ(CountPixels(kBlack), 4 * 2) << "the frame turns white and the inside black";
  FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawFocusRect(dc, &box);
  EXPECT_EQ(CountPixels(kBlack), 8) << "every other pixel of the 16 in the frame";
  // The focus rectangle inverts what is there, so drawing it again removes it.
  DrawFocusRect(dc, &box);
  EXPECT_EQ(CountPixels(kBlack), 0);
}

TEST_F(ShapeTest, SystemColourIndexPlusOneFillsWithThatColour) {
  const RECT box{0, 0, 4, 4};
  // A system colour may stand in for a brush as its index plus one, which keeps index 0 apart from
  // a null handle.
  const HBRUSH windowColour = static_cast<HBRUSH>(COLOR_WINDOWTEXT + 1);
  ASSERT_EQ(FillRect(dc, &box, windowColour), 1);
  EXPECT_EQ(GetPixel(dc, 3, 3), GetSysColor(COLOR_WINDOWTEXT));
}

}  // namespace
}  // namespace gdi_test
