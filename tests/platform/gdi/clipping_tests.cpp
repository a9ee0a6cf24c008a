/*
 * Checks that drawing stays inside the clip region and the visible area of a device context, and
 * that brush patterns line up with their origin. The tests fill rectangles, often far larger than
 * the surface, so that the black pixels left behind show exactly what the clipping let through.
 * ClippingTest draws on the fixture's own dc, while WindowClippingTest replaces it with one that
 * stands for a window placed at an offset.
 */
#include "surface_fixture.h"
#include "user/drawing.h"

namespace gdi_test {
namespace {

class ClippingTest : public SurfaceTest {
 protected:
  void FillEverything() {
    const RECT all{-100, -100, 100, 100};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
};

TEST_F(ClippingTest, DrawsOnlyInsideTheSelectedRegion) {
  const HRGN first = CreateRectRgn(1, 1, 4, 4);
  const HRGN second = CreateRectRgn(10, 2, 12, 12);
  CombineRgn(first, first, second, RGN_OR);
  EXPECT_EQ(SelectClipRgn(dc, first), COMPLEXREGION);
  DeleteObject(first);  // the DC keeps a copy
  DeleteObject(second);
  FillEverything();
  // The regions do not overlap: 3 x 3 and 2 x 10 pixels.
  EXPECT_EQ(CountPixels(kBlack), 9 + 20);
  EXPECT_EQ(At(2, 2), kBlack);
  EXPECT_EQ(At(5, 2), kWhite);
  RECT box;
  EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
  EXPECT_EQ(box, (RECT{1, 1, 12, 12}));
}

TEST_F(ClippingTest, IntersectAndExcludeNarrowTheClip) {
  EXPECT_EQ(IntersectClipRect(dc, 2, 2, 10, 8), SIMPLEREGION);
  EXPECT_EQ(ExcludeClipRect(dc, 4, 0, 6, 20), COMPLEXREGION);
  FillEverything();
  // The clip covers columns 2..9, and the exclusion takes 4 and 5 out of it.
  EXPECT_EQ(Row(4, 0, 12), "..##..####..");
  const RECT inGap{4, 3, 6, 5};
  const RECT across{5, 3, 7, 5};
  EXPECT_FALSE(RectVisible(dc, &inGap));
  // One visible column is enough: this rectangle covers 5 and 6, and 6 lies beyond the gap.
  EXPECT_TRUE(RectVisible(dc, &across));
  EXPECT_TRUE(PtVisible(dc, 2, 2));
  // The right edge is exclusive, so 10 is already outside.
  EXPECT_FALSE(PtVisible(dc, 10, 2));
  SelectClipRgn(dc, 0);
  EXPECT_TRUE(PtVisible(dc, 10, 2)) << "no region: the whole window again";
}

// A window at (4, 2) on its surface with a sibling covering its right part.
class WindowClippingTest : public SurfaceTest {
 protected:
  WindowClippingTest() {
    // The fixture's DC is closed before its handle is replaced. The new one goes into the same
    // member, so the tests go on using dc.
    gdi::CloseSurfaceDC(dc);
    dc = gdi::OpenSurfaceDC(surface, POINT{4, 2}, {RECT{4, 2, 14, 12}}, HWND{7});
  }
};

TEST_F(WindowClippingTest, ClipRegionIsRelativeToTheWindowNotTheOrigins) {
  const HRGN region = CreateRectRgn(0, 0, 3, 3);
  SelectClipRgn(dc, region);
  DeleteObject(region);
  SetViewportOrg(dc, 5, 5);
  SetWindowOrg(dc, 1, 1);
  const RECT all{-100, -100, 100, 100};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The region 0..3 moves only by the window's place, (4, 2). Had the viewport and window origins
  // counted, it would have been shifted by another 4 pixels.
  EXPECT_EQ(InkBounds(), (RECT{4, 2, 7, 5}));
}

TEST_F(WindowClippingTest, NothingIsDrawnOutsideTheVisibleArea) {
  const RECT all{-100, -100, 100, 100};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(InkBounds(), (RECT{4, 2, 14, 12}));
  // The same DC now serves another place on the surface; the pixels drawn before remain, so 2 x 2
  // new ones are added to the 10 x 10.
  gdi::RetargetSurfaceDC(dc, surface, POINT{0, 0}, {RECT{0, 0, 2, 2}});
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(CountPixels(kBlack), 100 + 4);
  EXPECT_EQ(GetPixel(dc, 3, 3), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));
}

TEST_F(WindowClippingTest, TellsUserWhereItDraws) {
  const auto target = gdi::TargetOfSurfaceDC(dc);
  ASSERT_TRUE(target.has_value());
  EXPECT_EQ(target->surface, &surface);
  EXPECT_EQ(target->origin.x, 4);
  ASSERT_EQ(target->visible.size(), 1u);
  EXPECT_EQ(target->visible[0], (RECT{4, 2, 14, 12}));
  const HDC memory = CreateCompatibleDC(dc);
  // A memory DC draws on a bitmap and not on a surface, so it has no target to report.
  EXPECT_FALSE(gdi::TargetOfSurfaceDC(memory).has_value());
  DeleteDC(memory);
}

TEST_F(ClippingTest, PatternsAlignToTheBrushOrigin) {
  // One black cell in the top left of an otherwise white 8 x 8 pattern.
  WORD rows[8] = {0x7FFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  // On a little-endian machine 0x7FFF becomes 0xFF7F and is stored as 7F FF, which puts the 0 bit
  // at the leftmost pixel.
  for (WORD& row : rows) row = static_cast<WORD>((row >> 8) | (row << 8));  // bytes in memory order
  const HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
  const HBRUSH brush = CreatePatternBrush(bitmap);
  ASSERT_NE(brush, nullptr);
  // The brush keeps its own pattern, so the bitmap is not needed while filling.
  DeleteObject(bitmap);
  SetBrushOrg(dc, 3, 2);
  EXPECT_EQ(GetBrushOrg(dc), static_cast<DWORD>(MAKELONG(3, 2)));
  const RECT all{0, 0, 24, 16};
  FillRect(dc, &all, brush);
  // 24 x 16 holds three by two pattern cells. From the origin (3, 2) the black pixels fall on
  // columns 3, 11 and 19 and rows 2 and 10.
  EXPECT_EQ(CountPixels(kBlack), 3 * 2);
  EXPECT_EQ(At(3, 2), kBlack);
  EXPECT_EQ(At(11, 10), kBlack);
  EXPECT_EQ(At(19, 2), kBlack);
  DeleteObject(brush);
}

TEST_F(ClippingTest, HatchesLeaveTheBackgroundWhenTransparent) {
  const HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 0, 0));
  const RECT left{0, 0, 8, 8};
  const RECT right{8, 0, 16, 8};
  FillRect(dc, &left, hatch);
  SetBkMode(dc, TRANSPARENT);
  FillRect(dc, &right, hatch);
  EXPECT_EQ(Row(4, 0, 16), "################");
  // Row 3 lies between the hatch lines. The left half was filled with the red background, shown as
  // '?', while the transparent right half keeps the white surface.
  EXPECT_EQ(Row(3, 0, 16), "????????........");
  DeleteObject(hatch);
}

}  // namespace
}  // namespace gdi_test
