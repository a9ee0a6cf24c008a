#include <gtest/gtest.h>

#include "text/conversion.h"

namespace {

TEST(Codepage, EveryByteSurvivesARoundTripThroughUtf8) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  const auto back = text::AnsiFromUtf8(text::Utf8FromAnsi(all));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, all);
}

TEST(Codepage, KnownCharacters) {
  EXPECT_EQ(text::Utf8FromAnsi("\x80\xE9"), "\xE2\x82\xAC\xC3\xA9");  // euro sign, e acute
  EXPECT_EQ(text::AnsiFromUtf8("\xC5\x93"), std::optional<std::string>("\x9C"));  // oe
}

// Texts are copied whole up to their first byte past ASCII: what comes after it is still
// converted, or refused, character by character.
TEST(Codepage, TextsWithAndWithoutCharactersPastAscii) {
  const struct {
    std::string ansi;
    std::string utf8;
  } cases[] = {
      {"README.TXT", "README.TXT"},
      {"", ""},
      {"\x7F~", "\x7F~"},
      {"caf\xE9.mkl", "caf\xC3\xA9.mkl"},
      {"\xC9T\xC9", "\xC3\x89T\xC3\x89"},
      {"Gr\xFC\xDF" "e \x80", "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::Utf8FromAnsi(c.ansi), c.utf8) << c.ansi;
    EXPECT_EQ(text::AnsiFromUtf8(c.utf8), std::optional<std::string>(c.ansi)) << c.utf8;
  }
  for (const char* utf8 : {"name\xE6\x97\xA5", "ok\xC3", "a.txt\xC0\xAF", "caf\xC3\xA9\xFF"}) {
    EXPECT_FALSE(text::AnsiFromUtf8(utf8)) << utf8;
  }
}

TEST(Codepage, RefusesWhatWindows1252CannotHold) {
  for (const char* utf8 : {"\xE6\x97\xA5", "\xC3", "\xC0\xAF", "\xFF"}) {
    EXPECT_FALSE(text::AnsiFromUtf8(utf8)) << utf8;
  }
  EXPECT_EQ(text::AnsiFromUtf8Lossy("a\xE6\x97\xA5z"), "a?z");
}

// A malformed sequence is replaced up to the byte where it goes wrong, and that byte is read
// afresh, so no well-formed character after it is lost.
TEST(Codepage, ReplacesMalformedSequencesWithoutSwallowingTheNext) {
  EXPECT_EQ(text::AnsiFromUtf8Lossy("a\xE2\x82z"), "a?z");          // truncated
  EXPECT_EQ(text::AnsiFromUtf8Lossy("\xC3\xC3\xA9"), "?\xE9");      // cut by a new lead
  EXPECT_EQ(text::AnsiFromUtf8Lossy("\xC0\xAF"), "??");             // overlong
  EXPECT_EQ(text::AnsiFromUtf8Lossy("\xED\xA0\x80z"), "???z");     // a surrogate
  EXPECT_EQ(text::AnsiFromUtf8Lossy("\xF4\x90\x80\x80", ""), "");  // past U+10FFFF
}

// The desktop ends its lines with LF alone; a lone CR is no line end on either side.
TEST(Codepage, TextSharedWithTheHostChangesItsLineEnds) {
  const struct {
    std::string windows;
    std::string host;
  } cases[] = {
      {"one\r\ntwo\r\n", "one\ntwo\n"},
      {"\r\n\r\n", "\n\n"},
      {"a\rb", "a\rb"},
      {"\x80 caf\xE9", "\xE2\x82\xAC caf\xC3\xA9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::HostTextFromWindows(c.windows), c.host) << c.windows;
    EXPECT_EQ(text::WindowsTextFromHost(c.host), c.windows) << c.host;
  }
  EXPECT_EQ(text::WindowsTextFromHost("a\r\nb\n"), "a\r\nb\r\n") << "a CR LF from the host stays one";
  EXPECT_EQ(text::WindowsTextFromHost("\xE6\x97\xA5"), "?");
}

}  // namespace
