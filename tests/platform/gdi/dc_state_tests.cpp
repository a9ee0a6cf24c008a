/*
 * Exercises the state a device context carries (colours, alignment, origins, clip, selected
 * objects, modes) and how calls answer bad values and dead handles. Each test starts from the
 * fixture's fresh 24 by 16 white surface, so defaults such as black text and a zero origin can be
 * asserted without being set. Setters are mostly checked through what they return, the previous
 * value, and drawing through the pixels it leaves. The capability tests also change display
 * settings through gdi calls that take no DC.
 */
#include "surface_fixture.h"
#include "user/drawing.h"

namespace gdi_test {
namespace {

class DcStateTest : public SurfaceTest {};

TEST_F(DcStateTest, RestoreDCReturnsToASavedState) {
  // Saved states form a stack: this level holds the defaults, and the second one the changed
  // colour, alignment, origin and clip.
  const int first = SaveDC(dc);
  SetTextColor(dc, RGB(1, 2, 3));
  SetTextAlign(dc, TA_RIGHT);
  SetViewportOrg(dc, 5, 6);
  IntersectClipRect(dc, 0, 0, 2, 2);
  const int second = SaveDC(dc);
  EXPECT_EQ(second, first + 1);
  SetTextColor(dc, RGB(9, 9, 9));
  SelectObject(dc, GetStockObject(NULL_PEN));

  // -1 pops the newest level, here the second, which is then gone.
  ASSERT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
  // SelectObject returns what was selected before, so getting BLACK_PEN back shows that the
  // NULL_PEN was undone.
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), GetStockObject(BLACK_PEN));
  EXPECT_FALSE(RestoreDC(dc, second)) << "that state was used up";

  ASSERT_TRUE(RestoreDC(dc, first));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetTextAlign(dc), TA_LEFT);
  EXPECT_EQ(GetViewportOrg(dc), 0u);
  RECT box;
  GetClipBox(dc, &box);
  // The clip is back from 2 by 2 to the whole surface.
  EXPECT_EQ(box, (RECT{0, 0, 24, 16}));
  EXPECT_FALSE(RestoreDC(dc, -1)) << "nothing saved any more";
  EXPECT_FALSE(RestoreDC(dc, 0));
}

TEST_F(DcStateTest, OriginsMoveDrawing) {
  EXPECT_EQ(SetViewportOrg(dc, 10, 4), 0u);
  EXPECT_EQ(SetWindowOrg(dc, 2, 1), 0u);
  // The return value is the origin before the move; the new one is (11,5).
  EXPECT_EQ(OffsetViewportOrg(dc, 1, 1), static_cast<DWORD>(MAKELONG(10, 4)));
  SetPixel(dc, 2, 1, RGB(0, 0, 0));
  // Device = logical - window origin + viewport origin: x is 2 - 2 + 11 = 11, y is 1 - 1 + 5 = 5.
  EXPECT_EQ(At(11, 5), kBlack);
  POINT p{2, 1};
  LPtoDP(dc, &p, 1);
  EXPECT_EQ(p.x, 11);
  EXPECT_EQ(p.y, 5);
  DPtoLP(dc, &p, 1);
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(SetMapMode(dc, MM_TEXT), MM_TEXT);
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
}

TEST_F(DcStateTest, ModesRejectUnknownValues) {
  EXPECT_EQ(SetBkMode(dc, 7), 0);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(SetROP2(dc, R2_XORPEN), R2_COPYPEN);
  // A refused mode returns 0 and leaves the earlier one, R2_XORPEN, in force.
  EXPECT_EQ(SetROP2(dc, 0), 0);
  EXPECT_EQ(GetROP2(dc), R2_XORPEN);
}

TEST_F(DcStateTest, DeviceCapsDescribeTheScreen) {
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1024);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 768);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  // Only the product is fixed, so the depth may be split between planes and bits in either way.
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES), 24);
  EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASDISPLAY);
  EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_BITBLT);
  gdi::SetScreenSize(SIZE{1920, 1080});
  // The DC was opened before the size changed, so the capability follows the current setting.
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1920);
}

TEST_F(DcStateTest, AMonochromeDisplayReportsTwoColours) {
  EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
  gdi::SetMonochromeDisplay(true);
  EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), 2);
  gdi::SetMonochromeDisplay(false);
  EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
}

TEST_F(DcStateTest, StaleHandlesFailCleanly) {
  // Black, so that a fill wrongly done with the dead brush would show in the pixel count below.
  const HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
  const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  ASSERT_TRUE(DeleteObject(brush));
  const RECT all{0, 0, 24, 16};
  EXPECT_EQ(FillRect(dc, &all, brush), 0);
  EXPECT_EQ(SelectObject(dc, brush), nullptr);
  LOGBRUSH record;
  EXPECT_EQ(GetObject(brush, sizeof record, &record), 0);
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(CountPixels(kBlack), 0);

  // A selected pen that is deleted: drawing goes on with the default pen.
  SelectObject(dc, pen);
  DeleteObject(pen);
  MoveTo(dc, 0, 0);
  EXPECT_TRUE(LineTo(dc, 5, 0));
  EXPECT_EQ(CountPixels(kBlack), 5);

  const HDC closed = dc;
  gdi::CloseSurfaceDC(dc);
  // The fixture's destructor closes dc, so it must not find the handle closed here.
  dc = 0;
  EXPECT_FALSE(TextOut(closed, 0, 0, "x", 1));
  EXPECT_FALSE(LineTo(closed, 9, 9));
  EXPECT_EQ(SaveDC(closed), 0);
  EXPECT_EQ(GetTextColor(closed), CLR_INVALID);
  TEXTMETRIC tm;
  EXPECT_FALSE(GetTextMetrics(closed, &tm));
  EXPECT_FALSE(DeleteDC(closed));
}

TEST_F(DcStateTest, StockObjectsSurviveDeletion) {
  const HGDIOBJ black = GetStockObject(BLACK_BRUSH);
  // Deleting a stock object reports success yet changes nothing: the brush still fills 3 * 3 = 9
  // pixels.
  EXPECT_TRUE(DeleteObject(black));
  const RECT box{0, 0, 3, 3};
  EXPECT_EQ(FillRect(dc, &box, static_cast<HBRUSH>(black)), 1);
  EXPECT_EQ(CountPixels(kBlack), 9);
  EXPECT_EQ(GetStockObject(9), nullptr) << "no stock object has that number";
  EXPECT_FALSE(DeleteObject(static_cast<HGDIOBJ>(dc))) << "a DC is not deleted as an object";
}

TEST_F(DcStateTest, ObjectsDescribeThemselves) {
  const HPEN pen = CreatePen(PS_DASH, 1, RGB(10, 20, 30));
  LOGPEN logPen;
  EXPECT_EQ(GetObject(pen, sizeof logPen, &logPen), static_cast<int>(sizeof logPen));
  EXPECT_EQ(logPen.lopnStyle, PS_DASH);
  EXPECT_EQ(logPen.lopnColor, RGB(10, 20, 30));
  LOGFONT logFont;
  GetObject(GetStockObject(SYSTEM_FONT), sizeof logFont, &logFont);
  EXPECT_STREQ(logFont.lfFaceName, "System");
  EXPECT_EQ(logFont.lfHeight, 16);
  DeleteObject(pen);
}

}  // namespace
}  // namespace gdi_test
