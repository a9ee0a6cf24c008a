/*
 * Draws text on a small surface and checks where its cell and letters land, what measuring reports
 * and what the text trace records. The fixtures give the DC a red background colour, so in opaque
 * mode the cell shows as red around black letters and BackgroundBounds can find it. Expected
 * widths come from the DC itself through Width, while the line height of 16 is written into many
 * of the numbers. The last fixture redraws a line under a clip of one pixel at a time and compares
 * it with the line drawn whole.
 */
#include <cstring>

#include "gdi/text_trace.h"
#include "surface_fixture.h"
#include "user/drawing.h"

namespace gdi_test {
namespace {

// Pixels hold red in the high byte, whereas RGB(255, 0, 0) is a COLORREF with red in the low byte,
// so the two are not interchangeable.
constexpr host::Pixel kRed = 0xFF0000;

class TextDrawingTest : public SurfaceTest {
 protected:
  // The base constructor has already opened the DC, so its background colour can be set here.
  TextDrawingTest() : SurfaceTest(120, 48) { SetBkColor(dc, RGB(255, 0, 0)); }

  // Measures with the font now selected in the DC; the low word of the extent is the width.
  int Width(const char* text) { return LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text)))); }

  // The cell the last text filled with the (red) background.
  RECT BackgroundBounds() const {
    // Starts inside out so that the first red pixel sets all four edges. With no red at all it is
    // returned like this, and not as an empty rectangle at the origin as InkBounds does.
    RECT bounds{surface.width, surface.height, 0, 0};
    for (int y = 0; y < surface.height; ++y) {
      for (int x = 0; x < surface.width; ++x) {
        if (At(x, y) != kRed) continue;
        bounds = RECT{std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                      std::max(bounds.bottom, y + 1)};
      }
    }
    return bounds;
  }
};

struct AlignCase {
  UINT align;
  int expectedLeft;    // as a fraction of the width: 0 left, 1 right, 2 centred
  int expectedTop;     // 0 top, 1 bottom, 2 baseline
};

class TextAlignTest : public TextDrawingTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheCellAsTheAlignmentSays) {
  const AlignCase& c = GetParam();
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  SetTextAlign(dc, c.align);
  // Measured and not written as a number, so the expectations follow the font.
  const int width = Width("Mid");
  TextOut(dc, 60, 30, "Mid", 3);
  // Centring halves with integer division: a width of 23 would start at 60 - 11 = 49.
  const int left = c.expectedLeft == 0 ? 60 : c.expectedLeft == 1 ? 60 - width : 60 - width / 2;
  // For the baseline the cell's top lies the ascent above y = 30.
  const int top = c.expectedTop == 0 ? 30 : c.expectedTop == 1 ? 30 - tm.tmHeight : 30 - tm.tmAscent;
  EXPECT_EQ(BackgroundBounds(), (RECT{left, top, left + width, top + tm.tmHeight}));
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{TA_LEFT | TA_TOP, 0, 0}, AlignCase{TA_RIGHT | TA_TOP, 1, 0},
                                           AlignCase{TA_CENTER | TA_TOP, 2, 0}, AlignCase{TA_LEFT | TA_BOTTOM, 0, 1},
                                           AlignCase{TA_RIGHT | TA_BASELINE, 1, 2}));

TEST_F(TextDrawingTest, OpaqueFillsTheCellTransparentOnlyDrawsTheLetters) {
  TextOut(dc, 2, 2, "Hello", 5);
  // 16 is the height of a line in the DC's default font.
  const int cell = Width("Hello") * 16;
  const int letters = CountPixels(kBlack);
  EXPECT_GT(letters, 20);
  // Every pixel of the cell is either background or letter, which also means that no blended
  // colours appear at the edges of glyphs.
  EXPECT_EQ(CountPixels(kRed) + letters, cell);
  // Wipes only the pixels; the DC keeps its state, so the second drawing differs in the background
  // mode alone.
  std::ranges::fill(surface.Pixels(), kWhite);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 2, 2, "Hello", 5);
  EXPECT_EQ(CountPixels(kRed), 0);
  EXPECT_EQ(CountPixels(kBlack), letters);
}

TEST_F(TextDrawingTest, UpdatingTheCurrentPositionContinuesTheLine) {
  SetTextAlign(dc, TA_UPDATECP);
  MoveTo(dc, 5, 5);
  // With TA_UPDATECP the coordinates passed are ignored: y = 90 would be below the 48 rows of the
  // surface.
  TextOut(dc, 90, 90, "ab", 2);
  TextOut(dc, 90, 90, "cd", 2);
  EXPECT_EQ(LOWORD(GetCurrentPosition(dc)), 5 + Width("abcd"));
  // One unbroken cell from x = 5, with rows 5 to 5 + 16 = 21.
  EXPECT_EQ(BackgroundBounds(), (RECT{5, 5, 5 + Width("abcd"), 21}));
}

// A line the clip leaves nothing of draws nothing, but still moves the current position and
// is traced with the box it has.
TEST_F(TextDrawingTest, ALineOutsideTheClipStillMovesTheCurrentPositionAndIsTraced) {
  IntersectClipRect(dc, 0, 30, 120, 48);
  SetTextAlign(dc, TA_UPDATECP);
  MoveTo(dc, 5, 5);
  TextOut(dc, 0, 0, "ab", 2);
  EXPECT_EQ(LOWORD(GetCurrentPosition(dc)), 5 + Width("ab"));
  // Replaces the whole alignment, so TA_UPDATECP is off again and the next call uses its own
  // (50,4).
  SetTextAlign(dc, TA_RIGHT);
  gdi::EnableTextTrace(true);
  // Drops earlier records, so the trace holds just the call that follows.
  gdi::ClearTextTrace();
  TextOut(dc, 50, 4, "12", 2);
  gdi::EnableTextTrace(false);
  ASSERT_EQ(gdi::TextTrace().size(), 1u);
  EXPECT_EQ(gdi::TextTrace()[0].rect, (RECT{50 - Width("12"), 4, 50, 20}));
  EXPECT_EQ(CountPixels(kWhite), surface.width * surface.height);
}

TEST_F(TextDrawingTest, ExtTextOutFillsAndClipsToItsRectangle) {
  // Transparent, so the red can come only from ETO_OPAQUE and not from the text's own cell.
  SetBkMode(dc, TRANSPARENT);
  const RECT box{10, 10, 16, 20};
  // The text starts at (0,0), outside the box, and runs across it; fill and letters must both stop
  // at its edges.
  ExtTextOut(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &box, "WWWWW", 5, nullptr);
  EXPECT_EQ(BackgroundBounds(), box);
  EXPECT_EQ(InkBounds(), box) << "the letters outside the rectangle are clipped away";
}

TEST_F(TextDrawingTest, DrawTextCentresASingleLine) {
  RECT box{0, 0, 100, 40};
  const int height = DrawText(dc, "Name", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  EXPECT_EQ(height, 16);
  const int width = Width("Name");
  // Vertically (40 - 16) / 2 = 12, and 12 + 16 = 28.
  EXPECT_EQ(BackgroundBounds(), (RECT{(100 - width) / 2, 12, (100 - width) / 2 + width, 28}));
  std::ranges::fill(surface.Pixels(), kWhite);
  DrawText(dc, "Name", -1, &box, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
  EXPECT_EQ(BackgroundBounds(), (RECT{100 - width, 24, 100, 40}));
}

TEST_F(TextDrawingTest, CalcRectMeasuresWithoutDrawing) {
  RECT box{10, 10, 10, 10};
  EXPECT_EQ(DrawText(dc, "One\nTwo words", -1, &box, DT_CALCRECT), 32);
  // The width is that of the longer line, and the bottom is 10 + 2 * 16 = 42.
  EXPECT_EQ(box, (RECT{10, 10, 10 + Width("Two words"), 42}));
  EXPECT_EQ(CountPixels(kWhite), surface.width * surface.height);
  // Broken between words to fit a width that holds one word but not two.
  RECT narrow{0, 0, Width("words") + 2, 0};
  // Three words on a line each: 3 * 16 = 48.
  EXPECT_EQ(DrawText(dc, "Two words here", -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 48);
  EXPECT_LE(narrow.right, Width("words") + 2);
}

TEST_F(TextDrawingTest, PrefixUnderlinesTheNextCharacter) {
  RECT box{0, 0, 100, 20};
  DrawText(dc, "&&F", -1, &box, DT_CALCRECT | DT_SINGLELINE);
  // A doubled ampersand stands for one that is printed, while a single one takes up no width.
  EXPECT_EQ(box.right, Width("&F"));
  DrawText(dc, "&File", -1, &box, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(box.right, Width("File"));
  DrawText(dc, "&File", -1, &box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(box.right, Width("&File"));

  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  // DT_CALCRECT has shrunk the box, so it is set up anew for drawing.
  box = RECT{0, 0, 100, 20};
  SetBkMode(dc, TRANSPARENT);
  DrawText(dc, "&File", -1, &box, DT_SINGLELINE);
  // The row just below the baseline, which the letters of "File" do not reach; only the underline
  // is there. Its first white pixel must come right after the advance of the F.
  const std::string underline = Row(tm.tmAscent + 1, 0, Width("File"));
  EXPECT_EQ(underline.find('.'), static_cast<std::size_t>(Width("F"))) << underline;
}

TEST_F(TextDrawingTest, ExpandedTabsAdvanceToTabStops) {
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  RECT box{0, 0, 200, 20};
  DrawText(dc, "a\tb", -1, &box, DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE);
  // Tab stops lie eight average character widths apart, so b starts at the first stop and not
  // right after the a.
  EXPECT_EQ(box.right, 8 * tm.tmAveCharWidth + Width("b"));
}

TEST_F(TextDrawingTest, EveryTextCallIsTraced) {
  gdi::EnableTextTrace(true);
  gdi::ClearTextTrace();
  SetTextAlign(dc, TA_RIGHT);
  TextOut(dc, 50, 4, "12", 2);
  RECT box{0, 20, 100, 40};
  DrawText(dc, "Task", -1, &box, DT_CENTER | DT_SINGLELINE);
  // A copy, because DT_CALCRECT writes its result into the rectangle and box is compared below.
  RECT measure = box;
  DrawText(dc, "Task", -1, &measure, DT_CALCRECT);
  const auto& trace = gdi::TextTrace();
  ASSERT_EQ(trace.size(), 2u) << "measuring draws nothing and is not traced";
  EXPECT_EQ(trace[0].text, "12");
  EXPECT_EQ(trace[0].x, 50);
  EXPECT_EQ(trace[0].y, 4);
  EXPECT_EQ(trace[0].align, TA_RIGHT);
  EXPECT_EQ(trace[0].rect, (RECT{50 - Width("12"), 4, 50, 20}));
  EXPECT_FALSE(trace[0].fromDrawText);
  EXPECT_EQ(trace[1].text, "Task");
  // DrawText is traced with the rectangle it was given, TextOut with the cell the text takes up.
  EXPECT_EQ(trace[1].rect, box);
  EXPECT_EQ(trace[1].format, DT_CENTER | DT_SINGLELINE);
  EXPECT_TRUE(trace[1].fromDrawText);
  gdi::EnableTextTrace(false);
  TextOut(dc, 0, 0, "x", 1);
  // Switching the trace off stops recording but keeps the records there are.
  EXPECT_EQ(gdi::TextTrace().size(), 2u);
}

TEST_F(TextDrawingTest, GrayStringDrawsGrayLettersWithoutBackground) {
  // The text travels as a pointer in the LPARAM, and the zero count leaves its length to be found.
  GrayString(dc, 0, nullptr, reinterpret_cast<LPARAM>("Disabled"), 0, 2, 2, 0, 0);
  EXPECT_EQ(CountPixels(kRed), 0);
  EXPECT_EQ(CountPixels(kBlack), 0);
  EXPECT_GT(CountPixels(0x808080), 20);
  EXPECT_EQ(GetBkMode(dc), OPAQUE) << "the DC's modes are as they were";
}

// Drawn under a clip of one pixel, a line of text sets that pixel as it does drawn whole, the
// clip turning nothing away that it holds: what a line reaches past its cell too (a glyph's
// overhang, an underline, spacing that steps back).
class TextUnderOnePixelClipTest : public SurfaceTest {
 protected:
  // Kept small, as each check draws the line once per pixel: 64 * 24 = 1536 times.
  TextUnderOnePixelClipTest() : SurfaceTest(64, 24) { SetBkColor(dc, RGB(255, 0, 0)); }

  // The callback must draw the same thing on each call, since it runs once for the reference and
  // then once for every pixel.
  template <class Draw>
  void ExpectEachPixelAsDrawnWhole(const char* name, Draw draw) {
    std::ranges::fill(surface.Pixels(), kWhite);
    draw();
    const host::Surface whole = surface;
    // A line that drew nothing would match everywhere and prove nothing.
    ASSERT_LT(std::ranges::count(whole.Pixels(), kWhite), whole.width * whole.height) << name << " draws nothing";
    for (int y = 0; y < surface.height; ++y) {
      for (int x = 0; x < surface.width; ++x) {
        std::ranges::fill(surface.Pixels(), kWhite);
        // IntersectClipRect can only narrow the clip, so without the save and restore the second
        // pixel would already find it empty.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, x, y, x + 1, y + 1);
        draw();
        RestoreDC(dc, saved);
        ASSERT_EQ(surface.At(x, y), whole.At(x, y)) << name << " at " << x << ", " << y;
      }
    }
  }
};

TEST_F(TextUnderOnePixelClipTest, EachPixelIsAsTheWholeLineDrawsIt) {
  const HFONT italic = CreateFont(-16, 0, 0, 0, FW_BOLD, TRUE, TRUE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Helv");
  const HFONT struck = CreateFont(0, 0, 0, 0, FW_NORMAL, FALSE, FALSE, TRUE, ANSI_CHARSET, 0, 0, 0, 0, "Courier");
  // Wraps a drawing so that it runs with a font selected. The inner lambda captures by copy,
  // because font and draw are parameters that are gone once this one has returned. Putting the
  // previous font back leaves the DC free of these fonts by the time they are deleted.
  auto in = [&](HFONT font, auto draw) {
    return [=, this] {
      const HGDIOBJ previous = SelectObject(dc, font);
      draw();
      SelectObject(dc, previous);
    };
  };
  ExpectEachPixelAsDrawnWhole("opaque", [&] { TextOut(dc, 3, 2, "Wjy", 3); });
  ExpectEachPixelAsDrawnWhole("partly off the surface", [&] { TextOut(dc, -5, -6, "Wjy", 3); });
  ExpectEachPixelAsDrawnWhole("italic underlined", in(italic, [&] { TextOut(dc, 50, 4, "fly", 3); }));
  ExpectEachPixelAsDrawnWhole("struck out", in(struck, [&] { TextOut(dc, 2, 3, "Ab", 2); }));
  // Advances that replace the glyphs' own: M starts at 10, W at 30 and x steps back to 30 - 14 =
  // 16, into the span of the letters before it.
  const int spacing[] = {20, -14, 9};
  ExpectEachPixelAsDrawnWhole("spacing that steps back",
                              [&] { ExtTextOut(dc, 10, 2, 0, nullptr, "MWx", 3, spacing); });
  SetBkMode(dc, TRANSPARENT);
  RECT box{4, 4, 60, 22};
  ExpectEachPixelAsDrawnWhole("prefix", [&] { DrawText(dc, "&Wide", -1, &box, DT_SINGLELINE); });
  DeleteObject(italic);
  DeleteObject(struck);
}

}  // namespace
}  // namespace gdi_test
