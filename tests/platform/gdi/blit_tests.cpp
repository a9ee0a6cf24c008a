/*
 * Checks how pixels are copied, combined with a brush, stretched and inverted between device
 * contexts, by reading the results back from the fixture's surface. Most tests prepare an 8 x 8
 * bitmap in a memory DC with PatBlt, transfer it to the surface's dc and then count or bound the
 * black pixels. The expected numbers rely on the surface starting out white.
 */
#include "surface_fixture.h"

namespace gdi_test {
namespace {

class BlitTest : public SurfaceTest {
 protected:
  BlitTest() {
    memory = CreateCompatibleDC(dc);
    bitmap = CreateCompatibleBitmap(dc, 8, 8);
    SelectObject(memory, bitmap);
  }
  ~BlitTest() override {
    // The DC goes first because a bitmap still selected into one cannot be deleted.
    DeleteDC(memory);
    DeleteObject(bitmap);
  }

  HDC memory = 0;
  HBITMAP bitmap = 0;
};

TEST_F(BlitTest, CopiesFromAMemoryBitmap) {
  PatBlt(memory, 0, 0, 8, 8, WHITENESS);
  PatBlt(memory, 2, 2, 3, 3, BLACKNESS);
  ASSERT_TRUE(BitBlt(dc, 10, 4, 8, 8, memory, 0, 0, SRCCOPY));
  // The black square covers 2..4 in the bitmap; moved by (10, 4) it covers 12..14 and 6..8, with
  // right and bottom exclusive.
  EXPECT_EQ(InkBounds(), (RECT{12, 6, 15, 9}));
  EXPECT_EQ(CountPixels(kBlack), 9);
}

TEST_F(BlitTest, InvertingOperationsUndoThemselves) {
  PatBlt(memory, 0, 0, 8, 8, BLACKNESS);
  PatBlt(memory, 0, 0, 4, 8, WHITENESS);
  BitBlt(dc, 0, 0, 8, 8, memory, 0, 0, SRCINVERT);
  // White source pixels invert the white surface to black, and black ones leave it alone: 4 x 8
  // makes 32.
  EXPECT_EQ(CountPixels(kBlack), 32);
  BitBlt(dc, 0, 0, 8, 8, memory, 0, 0, SRCINVERT);
  EXPECT_EQ(CountPixels(kBlack), 0);
  PatBlt(dc, 0, 0, 5, 5, DSTINVERT);
  EXPECT_EQ(CountPixels(kBlack), 25);
  PatBlt(dc, 0, 0, 5, 5, DSTINVERT);
  EXPECT_EQ(CountPixels(kBlack), 0);
}

TEST_F(BlitTest, PatternOperationsUseTheSelectedBrush) {
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  PatBlt(dc, 1, 1, 4, 2, PATCOPY);
  EXPECT_EQ(CountPixels(kBlack), 8);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  // Inverting with white turns 2 x 2 of the 8 black pixels back, which leaves 4.
  PatBlt(dc, 1, 1, 2, 2, PATINVERT);
  EXPECT_EQ(CountPixels(kBlack), 4);
  EXPECT_FALSE(PatBlt(dc, 0, 0, 2, 2, SRCCOPY)) << "a pattern blit has no source";
}

TEST_F(BlitTest, OverlappingCopyWithinOneSurfaceScrolls) {
  for (int x = 0; x < 6; ++x) SetPixel(dc, x, 0, x % 2 ? RGB(0, 0, 0) : RGB(255, 255, 255));
  const std::string before = Row(0, 0, 6);
  // Source and target share columns 2..5, so a plain copy from left to right would read pixels it
  // had already overwritten.
  BitBlt(dc, 2, 0, 6, 1, dc, 0, 0, SRCCOPY);
  EXPECT_EQ(Row(0, 2, 8), before);
}

TEST_F(BlitTest, MonochromeBitmapsTakeTheTextAndBackgroundColours) {
  const HDC mono = CreateCompatibleDC(0);
  const HBITMAP monoBitmap = CreateCompatibleBitmap(mono, 4, 1);  // a new memory DC holds a monochrome bitmap
  BITMAP info;
  GetObject(monoBitmap, sizeof info, &info);
  EXPECT_EQ(info.bmBitsPixel, 1);
  // Rows are padded to 16 bits, hence two bytes for four pixels; 0xA0 is 1010 in its upper half.
  const BYTE bits[2] = {0xA0, 0x00};  // white, black, white, black
  SetBitmapBits(monoBitmap, sizeof bits, bits);
  SelectObject(mono, monoBitmap);
  SetTextColor(dc, RGB(255, 0, 0));
  SetBkColor(dc, RGB(0, 0, 255));
  BitBlt(dc, 0, 0, 4, 1, mono, 0, 0, SRCCOPY);
  // A 1 bit takes the background colour and a 0 bit the text colour. The surface stores red in the
  // high byte, unlike COLORREF, so blue reads as 0x0000FF.
  EXPECT_EQ(At(0, 0), 0x0000FFu);
  EXPECT_EQ(At(1, 0), 0xFF0000u);
  BYTE readBack[2] = {};
  EXPECT_EQ(GetBitmapBits(monoBitmap, sizeof readBack, readBack), 2);
  EXPECT_EQ(readBack[0], 0xA0);
  EXPECT_FALSE(DeleteObject(monoBitmap)) << "a selected bitmap stays";
  DeleteDC(mono);
  EXPECT_TRUE(DeleteObject(monoBitmap));
}

TEST_F(BlitTest, StretchScalesTheSource) {
  PatBlt(memory, 0, 0, 8, 8, WHITENESS);
  PatBlt(memory, 0, 0, 1, 1, BLACKNESS);
  StretchBlt(dc, 0, 0, 4, 4, memory, 0, 0, 2, 2, SRCCOPY);
  // The scale is two, so the single black source pixel becomes 2 x 2.
  EXPECT_EQ(InkBounds(), (RECT{0, 0, 2, 2}));
}

TEST_F(BlitTest, HugeRequestsFailOrStayInsideTheSurface) {
  EXPECT_EQ(CreateBitmap(30000, 30000, 1, 24, nullptr), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(dc, -4, 4), nullptr);
  PatBlt(memory, 0, 0, 8, 8, BLACKNESS);
  EXPECT_TRUE(StretchBlt(dc, -30000, -30000, 60000, 60000, memory, 0, 0, 8, 8, SRCCOPY));
  // The target reaches far beyond the surface on all sides, and only the part inside it is drawn.
  EXPECT_EQ(CountPixels(kBlack), surface.width * surface.height);
}

TEST_F(BlitTest, PixelsOutsideTheClipAreNeitherSetNorRead) {
  EXPECT_EQ(SetPixel(dc, 30, 3, RGB(0, 0, 0)), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc, -1, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(dc, 3, 3, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(dc, 3, 3), RGB(1, 2, 3));
}

}  // namespace
}  // namespace gdi_test
