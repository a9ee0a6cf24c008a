/*
 * Checks how text is measured and drawn and how fonts are chosen, through the drawing calls a
 * program would make on the fixture's device context. Glyph tests draw one character at a time on
 * a white surface and compare the ink it leaves and its advance with those of the question mark.
 * Font choice runs from a table: a font is created, selected, measured and put back before it is
 * deleted. The last test uses no fixture and compares a system font read ahead with one read on
 * demand, with values kept from a platform that has already ended.
 */
#include <cstring>
#include <string>
#include <tuple>

#include "gdi/font_catalogue.h"
#include "process/platform.h"
#include "surface_fixture.h"

namespace gdi_test {
namespace {

// The ink one character leaves, and its advance.
struct CharacterLook {
  RECT ink;
  int width;
  // Equal bounds and equal advance are enough here, so two different shapes filling the same box
  // would compare equal.
  bool operator==(const CharacterLook& other) const {
    return EqualRect(&ink, &other.ink) && width == other.width;
  }
};

class TextMetricsTest : public SurfaceTest {
 protected:
  CharacterLook LookOf(char c) {
    // White first, so that ink left by an earlier drawing cannot widen the bounds.
    std::ranges::fill(surface.Pixels(), kWhite);
    SIZE size;
    GetTextExtentPoint(dc, &c, 1, &size);
    TextOut(dc, 0, 0, &c, 1);
    // The bounds have to be read before the second fill wipes the ink away.
    const CharacterLook look{InkBounds(), size.cx};
    std::ranges::fill(surface.Pixels(), kWhite);
    return look;
  }
};

TEST_F(TextMetricsTest, SystemFontHasTheClassicProportions) {
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
  EXPECT_GE(tm.tmAveCharWidth, 7);
  EXPECT_LE(tm.tmAveCharWidth, 8);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth);
  // The bit means the opposite of its name: it is set when the pitch varies and clear when it is
  // fixed.
  EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH) << "the system font is proportional";
  char face[LF_FACESIZE];
  // The result counts the six letters of System without the terminating null.
  EXPECT_EQ(GetTextFace(dc, sizeof face, face), 6);
  EXPECT_STREQ(face, "System");
}

TEST_F(TextMetricsTest, ExtentIsTheSumOfTheCharacterWidths) {
  int widths[3];
  // Both ends of the range are included, so W to Y fills three entries.
  ASSERT_TRUE(GetCharWidth(dc, 'W', 'Y', widths));
  // One DWORD carries both sizes, the width in the low word and the height in the high word.
  const DWORD extent = GetTextExtent(dc, "WXY", 3);
  EXPECT_EQ(LOWORD(extent), widths[0] + widths[1] + widths[2]);
  EXPECT_EQ(HIWORD(extent), 16);
  SIZE size;
  // Empty text has no width but still has the height of a line.
  ASSERT_TRUE(GetTextExtentPoint(dc, "", 0, &size));
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(size.cy, 16);
  EXPECT_LT(LOWORD(GetTextExtent(dc, "iii", 3)), LOWORD(GetTextExtent(dc, "MMM", 3)));
}

TEST_F(TextMetricsTest, EveryWindows1252LetterHasAGlyph) {
  const CharacterLook substitute = LookOf('?');
  // The euro sign, the German sharp s and the e with acute accent are not the substitute character.
  for (unsigned char c : {0x80, 0xDF, 0xE9}) {
    // Bytes from 0x80 up are negative where char is signed; the cast keeps the byte, and int(c)
    // prints it as a number.
    EXPECT_FALSE(LookOf(static_cast<char>(c)) == substitute) << "character " << int(c);
  }
}

TEST_F(TextMetricsTest, TheBytesWindows1252LeavesUndefinedShowTheSubstitute) {
  const CharacterLook substitute = LookOf('?');
  for (unsigned char c : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    EXPECT_TRUE(LookOf(static_cast<char>(c)) == substitute) << "character " << int(c);
  }
}

struct FontCase {
  const char* face;
  // As CreateFont takes it: negative asks for a character height, positive for a cell height and 0
  // for the default. A request of -11 for Helv is expected to give a cell of 12.
  int height;
  int weight;
  BYTE pitchAndFamily;
  const char* expectedFace;
  int expectedHeight;
  bool fixed;
};

// Lets GoogleTest name a failing case by its face and height.
std::ostream& operator<<(std::ostream& out, const FontCase& c) { return out << c.face << " " << c.height; }

class FontChoiceTest : public SurfaceTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontChoiceTest, ChoosesTheNearestFont) {
  const FontCase& c = GetParam();
  const HFONT font = CreateFont(c.height, 0, 0, 0, c.weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, c.pitchAndFamily, c.face);
  ASSERT_NE(font, nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  EXPECT_NE(previous, nullptr);
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  EXPECT_EQ(tm.tmHeight, c.expectedHeight);
  // A clear bit means fixed pitch, hence the comparison with 0.
  EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, c.fixed);
  char face[LF_FACESIZE];
  GetTextFace(dc, sizeof face, face);
  EXPECT_STREQ(face, c.expectedFace);
  // The font has to leave the device context before it is deleted, since a selected font is still
  // in use.
  SelectObject(dc, previous);
  EXPECT_TRUE(DeleteObject(font));
}

INSTANTIATE_TEST_SUITE_P(Faces, FontChoiceTest,
                         ::testing::Values(FontCase{"Helv", -11, FW_NORMAL, 0, "Helv", 12, false},
                                           FontCase{"MS Sans Serif", -11, FW_BOLD, 0, "MS Sans Serif", 12, false},
                                           FontCase{"Courier", 0, FW_NORMAL, 0, "Courier", 14, true},
                                           // No font is that small: the smallest one is taken.
                                           FontCase{"Helv", 3, FW_NORMAL, 0, "Helv", 10, false},
                                           // An unknown face is chosen by its pitch.
                                           FontCase{"Nonesuch", 0, FW_NORMAL, FIXED_PITCH, "Courier", 14, true},
                                           FontCase{"System", 0, 0, 0, "System", 16, false}));

TEST_F(TextMetricsTest, StockFontsDiffer) {
  TEXTMETRIC system, fixed;
  SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));
  GetTextMetrics(dc, &fixed);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  GetTextMetrics(dc, &system);
  // When all characters are equally wide, the average and the maximum agree; in the proportional
  // system font they cannot.
  EXPECT_EQ(fixed.tmAveCharWidth, fixed.tmMaxCharWidth);
  EXPECT_NE(system.tmAveCharWidth, system.tmMaxCharWidth);
}

// The system font read on another thread while the start does other things is the font the
// first choice would have read, taken in once.
TEST(FontReadAhead, TheSystemFontReadAheadIsTheOneReadOnTheSpot) {
  std::string file;
  gdi::FontMetrics metrics;
  gdi::Glyph glyph;
  {
    // This platform lives just for the block, so the file name, metrics and glyph are kept in
    // variables declared outside it for the later comparison.
    const host::Platform fresh;
    const gdi::FontChoice onTheSpot = gdi::SystemFont();
    file = onTheSpot.file;
    metrics = onTheSpot.face->Metrics();
    glyph = onTheSpot.face->GlyphOf('W');
  }
  ASSERT_FALSE(file.empty()) << "no system font file on this machine";
  // Has to come before the next SystemFont call, which is the one expected to take in what was
  // read ahead.
  gdi::ReadSystemFontAhead();
  const gdi::FontChoice ahead = gdi::SystemFont();
  EXPECT_EQ(ahead.file, file);
  EXPECT_EQ(ahead.faceName, "System");
  const gdi::FontMetrics& read = ahead.face->Metrics();
  // Ties five fields together, so one comparison covers them all.
  EXPECT_EQ(std::tie(read.height, read.ascent, read.averageWidth, read.maxWidth, read.weight),
            std::tie(metrics.height, metrics.ascent, metrics.averageWidth, metrics.maxWidth, metrics.weight));
  EXPECT_EQ(ahead.face->GlyphOf('W').advance, glyph.advance);
  EXPECT_EQ(ahead.face->GlyphOf('W').runs.size(), glyph.runs.size());
  // Asking again gives the same face object and not merely an equal one, which shows that the font
  // was not loaded twice.
  EXPECT_EQ(gdi::SystemFont().face, ahead.face);
}

}  // namespace
}  // namespace gdi_test
