/*
 * Checks the mapping between Windows-1252 bytes and Unicode in both directions, for single
 * characters and for whole UTF-8 strings. Characters that no byte holds make the strict conversion
 * return no value, while the lossy one puts in a replacement, a question mark unless the caller
 * passes another.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/conversion.h"
#include "text/windows_1252.h"

namespace {

// The five bytes Windows-1252 leaves undefined are the C1 controls of the same value, both ways.
TEST(Windows1252, UndefinedBytesAreTheC1ControlsOfTheSameValue) {
  for (const unsigned char byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    const std::string ansi(1, static_cast<char>(byte));
    // Code points 80 to BF are C2 and then the same byte in UTF-8, so 81 becomes C2 81.
    const std::string utf8 = {'\xC2', static_cast<char>(byte)};
    EXPECT_EQ(text::UnicodeOfAnsi(ansi[0]), char32_t{byte}) << int(byte);
    EXPECT_EQ(text::AnsiOfUnicode(byte), ansi[0]) << int(byte);
    EXPECT_EQ(text::Utf8FromAnsi(ansi), utf8) << int(byte);
    EXPECT_EQ(text::AnsiFromUtf8(utf8), ansi) << int(byte);
    EXPECT_EQ(text::AnsiFromUtf8Lossy(utf8, ""), ansi) << int(byte);
  }
}

TEST(Windows1252, TheOtherHighControlsHoldTypography) {
  EXPECT_EQ(text::UnicodeOfAnsi('\x80'), U'\u20AC');  // euro sign
  EXPECT_EQ(text::UnicodeOfAnsi('\x9F'), U'\u0178');  // Y with diaeresis
  EXPECT_EQ(text::UnicodeOfAnsi('\xA0'), U'\u00A0');
  EXPECT_EQ(text::AnsiOfUnicode(U'\u2122'), '\x99');  // trade mark
}

struct MissingCase {
  const char* what;
  const char* utf8;
};

std::ostream& operator<<(std::ostream& out, const MissingCase& c) { return out << c.what; }

class NotInWindows1252 : public ::testing::TestWithParam<MissingCase> {};

TEST_P(NotInWindows1252, IsRefusedOrReplaced) {
  // The letters on both sides show that a whole character is replaced, not each of its bytes: F0
  // 9F 98 80 leaves one question mark.
  const std::string utf8 = std::string("a") + GetParam().utf8 + "z";
  EXPECT_EQ(text::AnsiFromUtf8(utf8), std::nullopt);
  EXPECT_EQ(text::AnsiFromUtf8Lossy(utf8), "a?z");
  EXPECT_EQ(text::AnsiFromUtf8Lossy(utf8, ""), "az");
}

// The first two rows are controls whose byte is taken: passed through by value, U+0080 would come
// back as the euro sign.
INSTANTIATE_TEST_SUITE_P(
    Characters, NotInWindows1252,
    ::testing::Values(MissingCase{"U+0080, whose byte holds the euro sign", "\xC2\x80"},
                      MissingCase{"U+009F, whose byte holds Y with diaeresis", "\xC2\x9F"},
                      MissingCase{"A with macron", "\xC4\x80"},
                      MissingCase{"a Cyrillic letter", "\xD0\x96"},
                      MissingCase{"the kip sign, beside the euro sign", "\xE2\x82\xAD"},
                      MissingCase{"a CJK ideograph", "\xE6\x97\xA5"},
                      MissingCase{"the replacement character", "\xEF\xBF\xBD"},
                      MissingCase{"an emoji", "\xF0\x9F\x98\x80"}));

}  // namespace
