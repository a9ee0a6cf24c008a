#include <gtest/gtest.h>

#include "gdi/gdi.h"
#include "gdi/raster_op.h"

namespace {

// Each binary mode is the blit code that does the same with the pattern in the pen's place.
TEST(RasterOpTest, BinaryModesMatchTheirPatternBlitCodes) {
  const struct {
    int rop2;
    DWORD blit;
  } cases[] = {{R2_BLACK, BLACKNESS}, {R2_WHITE, WHITENESS}, {R2_COPYPEN, PATCOPY},
               {R2_NOT, DSTINVERT}, {R2_XORPEN, PATINVERT}, {R2_NOP, 0x00AA0029}};
  for (const auto& c : cases) {
    EXPECT_EQ(gdi::TernaryFromBinary(c.rop2), gdi::TernaryFromBlitCode(c.blit)) << "R2 mode " << c.rop2;
  }
}

// The general evaluation agrees with the written-out formulas, channel bits and all.
TEST(RasterOpTest, TruthTablesApplyBitByBit) {
  const host::Pixel p = 0xF0F0F0, s = 0xCC33CC, d = 0xAA55AA;
  const struct {
    DWORD blit;
    host::Pixel expected;
  } cases[] = {{SRCERASE, s & ~d & 0xFFFFFF}, {NOTSRCCOPY, ~s & 0xFFFFFF}, {MERGECOPY, p & s},
               {MERGEPAINT, (~s | d) & 0xFFFFFF}, {SRCAND, s & d}, {SRCPAINT, s | d}, {SRCINVERT, s ^ d},
               {NOTSRCERASE, ~(s | d) & 0xFFFFFF}, {PATPAINT, (p | ~s | d) & 0xFFFFFF}};
  for (const auto& c : cases) {
    EXPECT_EQ(gdi::ApplyTernary(gdi::TernaryFromBlitCode(c.blit), p, s, d), c.expected) << std::hex << c.blit;
  }
  EXPECT_TRUE(gdi::TernaryUsesSource(gdi::TernaryFromBlitCode(SRCCOPY)));
  EXPECT_FALSE(gdi::TernaryUsesSource(gdi::TernaryFromBlitCode(PATINVERT)));
}

}  // namespace
