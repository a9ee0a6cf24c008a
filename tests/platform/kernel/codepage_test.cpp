/*
 * Converts between Windows-1252 and UTF-8 in both directions, strictly and with replacement.
 */
#include <gtest/gtest.h>

#include "kernel/codepage.h"

namespace {

TEST(Codepage, EveryByteSurvivesARoundTripThroughUtf8) {
  std::string all;
  // Includes the bytes Windows-1252 leaves undefined, which must come back unchanged too.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  const auto back = kernel::AnsiFromUtf8(kernel::Utf8FromAnsi(all));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, all);
}

TEST(Codepage, KnownCharacters) {
  EXPECT_EQ(kernel::Utf8FromAnsi("\x80\xE9"), "\xE2\x82\xAC\xC3\xA9");  // euro sign, e acute
  EXPECT_EQ(kernel::AnsiFromUtf8("\xC5\x93"), std::optional<std::string>("\x9C"));  // oe
}

TEST(Codepage, RefusesWhatWindows1252CannotHold) {
  // A character outside the code page, a sequence cut short, an overlong form, and a byte UTF-8
  // never uses.
  for (const char* text : {"\xE6\x97\xA5", "\xC3", "\xC0\xAF", "\xFF"}) {
    EXPECT_FALSE(kernel::AnsiFromUtf8(text)) << text;
  }
  // The three bytes are one character, so one question mark replaces them.
  EXPECT_EQ(kernel::AnsiFromUtf8Lossy("a\xE6\x97\xA5z"), "a?z");
}

}  // namespace
