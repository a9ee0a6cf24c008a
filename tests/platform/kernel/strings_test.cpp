/*
 * Checks wsprintf, the lstr calls and the Windows-1252 case functions, mostly through tables of
 * inputs and expected results. Buffers are often filled with '#' first, so that a byte written
 * past the expected end shows up. Letters above ASCII are written as hex escapes, which keeps the
 * tests independent of the source file's encoding.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "kernel/ansi_case.h"
#include "kernel/kernel.h"

namespace {

struct FormatCase {
  const char* format;
  std::string expected;
};

// Gives back the formatted text and checks on the way that the returned count equals its length.
// The buffer is larger than the 1024 bytes wsprintf may write.
std::string Format(const char* format, auto... arguments) {
  char output[1100];
  const int written = wsprintf(output, format, arguments...);
  EXPECT_EQ(written, static_cast<int>(std::string(output).size()));
  return output;
}

TEST(Wsprintf, IntegerConversions) {
  EXPECT_EQ(Format("%d|%i|%u", -5, 42, 65535), "-5|42|65535");
  EXPECT_EQ(Format("%d", 40000), "-25536");  // a 16-bit int, as 16-bit programs pushed it
  // The argument is cut to 16 bits as above, so -1 reads as 65535; the l conversions below keep
  // all 32.
  EXPECT_EQ(Format("%u", -1), "65535");
  EXPECT_EQ(Format("%x|%X|%#x", 0xBEEF, 0xbeef, 255), "beef|BEEF|0xff");
  EXPECT_EQ(Format("%ld|%lu|%lx", LONG{-70000}, DWORD{4000000000u}, DWORD{0xDEADBEEF}),
            "-70000|4000000000|deadbeef");
  // The sign counts towards the width, so -42 in five places is -0042, and a minus flag overrides
  // the zero fill.
  EXPECT_EQ(Format("%5d|%-5d|%05d|%-05d", 42, 42, -42, 42), "   42|42   |-0042|42   ");
}

TEST(Wsprintf, TextAndCharacterConversions) {
  EXPECT_EQ(Format("%s and %c", "cats", 'd'), "cats and d");
  EXPECT_EQ(Format("[%6s][%-6s][%.2s][%6.2s]", "abc", "abc", "abc", "abc"), "[   abc][abc   ][ab][    ab]");
  // An unknown conversion loses its percent sign and keeps its letter; a lone percent sign at the
  // end disappears.
  EXPECT_EQ(Format("100%% %q"), "100% q");
  EXPECT_EQ(Format("end%"), "end");
}

TEST(Wsprintf, NeverWritesMoreThan1024Bytes) {
  const std::string big(2000, 'x');
  char output[2100];
  std::memset(output, '#', sizeof output);
  // 1023 characters and the NUL make 1024 bytes; output[1024] is the first byte that must stay
  // untouched.
  EXPECT_EQ(wsprintf(output, "%s", big.c_str()), 1023);
  EXPECT_EQ(output[1023], '\0');
  EXPECT_EQ(output[1024], '#');
  // Padding falls under the same limit as text.
  EXPECT_EQ(Format("%99999999d", 1).size(), 1023u);
}

TEST(Strings, CopyConcatenateAndLength) {
  char buffer[16];
  EXPECT_EQ(lstrcpy(buffer, "abc"), buffer);
  lstrcat(buffer, "def");
  EXPECT_STREQ(buffer, "abcdef");
  EXPECT_EQ(lstrlen(buffer), 6);
  EXPECT_EQ(lstrlen(nullptr), 0);
  std::memset(buffer, '#', sizeof buffer);
  // The size includes the NUL, so 4 leaves room for three characters.
  lstrcpyn(buffer, "abcdef", 4);
  EXPECT_STREQ(buffer, "abc");
}

// The copy ends at the source's end or one short of the size, whichever comes first, and writes
// nothing past its NUL; a size of 0 writes nothing at all.
TEST(Strings, CopyOfAtMostOneCharacterLessThanTheSize) {
  const struct {
    const char* source;
    int size;
    const char* written;  // then '#' up to the buffer's end; nullptr: the buffer untouched
  } cases[] = {
      {"abcdef", 4, "abc"}, {"abc", 4, "abc"}, {"abc", 16, "abc"},
      {"abc", 1, ""},       {"", 8, ""},       {"abc", 0, nullptr},
  };
  for (const auto& c : cases) {
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(lstrcpyn(buffer, c.source, c.size), buffer);
    // The NUL is part of the expected bytes; for the untouched buffer nothing is expected but the
    // 16 fill characters.
    const std::string expected = c.written ? std::string(c.written) + '\0' : "";
    const std::string whole(buffer, sizeof buffer);
    EXPECT_EQ(whole, expected + std::string(sizeof buffer - expected.size(), '#')) << c.source << " " << c.size;
  }
}

// The order is by letter, not by byte: "a" comes before "B" although its code is higher. Case
// decides only between otherwise equal texts, lower case first, and lstrcmpi ignores it.
TEST(Strings, ComparisonsFoldWindows1252Case) {
  struct Case {
    const char* a;
    const char* b;
    int cmp;
    int cmpi;
  };
  const Case cases[] = {
      {"abc", "abc", 0, 0},      {"a", "B", -1, -1},       {"a", "A", -1, 0},
      {"Zebra", "apple", 1, 1},  {"ab", "abc", -1, -1},    {"\xE9t\xE9", "\xC9T\xC9", -1, 0},
      {"\x9A", "\x8A", -1, 0},   {"file.txt", "FILE.TXT", -1, 0}, {"FILE.TXT", "file.txt", 1, 0},
  };
  for (const auto& c : cases) {
    // Only the sign of the result is compared, since its size is no part of the check.
    EXPECT_EQ(lstrcmp(c.a, c.b) > 0 ? 1 : lstrcmp(c.a, c.b) < 0 ? -1 : 0, c.cmp) << c.a << " " << c.b;
    EXPECT_EQ(lstrcmpi(c.a, c.b) > 0 ? 1 : lstrcmpi(c.a, c.b) < 0 ? -1 : 0, c.cmpi) << c.a << " " << c.b;
  }
}

TEST(Strings, AnsiCaseConversionInPlaceAndOfOneCharacter) {
  // The literal is split because the e would otherwise be read as another hex digit. \xDF has no
  // capital in Windows-1252 and stays as it is.
  char text[] = "Gr\xFC\xDF" "e \xE0\x9C\xFF";
  AnsiUpper(text);
  EXPECT_STREQ(text, "GR\xDC\xDF" "E \xC0\x8C\x9F");
  AnsiLower(text);
  EXPECT_STREQ(text, "gr\xFC\xDF" "e \xE0\x9C\xFF");
  // A pointer value that fits in one character is taken as that character, and the converted one
  // comes back the same way.
  const auto single = reinterpret_cast<std::uintptr_t>(AnsiUpper(reinterpret_cast<LPSTR>(std::uintptr_t{0xE9})));
  EXPECT_EQ(single, 0xC9u);
}

// ASCII takes a shorter way to its upper case than the letters past it: the characters at the
// edges of a-z stay as they are, and both kinds in one text each get theirs.
TEST(Strings, AnsiUpperOfAsciiAndOfTheLettersPastIt) {
  const struct {
    const char* text;
    const char* upper;
  } cases[] = {
      {"readme.txt", "README.TXT"},
      {"@AZ[`az{~\x7F", "@AZ[`AZ{~\x7F"},
      {"caf\xE9 \x9A\x9C\x9E\xFF", "CAF\xC9 \x8A\x8C\x8E\x9F"},
      {"\xE0\xF7\xFEmixed", "\xC0\xF7\xDEMIXED"},
  };
  for (const auto& c : cases) {
    char text[32];
    // AnsiUpper converts in place, so it needs a writable copy of the literal.
    lstrcpyn(text, c.text, sizeof text);
    EXPECT_STREQ(AnsiUpper(text), c.upper) << c.text;
  }
}

TEST(Strings, TextComparedWithAnUpperCaseOneWithoutACopy) {
  const struct {
    const char* text;
    const char* upper;
    bool same;
  } cases[] = {
      {"exe", "EXE", true}, {"ExE", "EXE", true},    {"EXE", "EXE", true}, {"", "", true},
      {"EX", "EXE", false}, {"EXEC", "EXE", false},  {"exe", "exe", false}, {"caf\xE9", "CAF\xC9", true},
  };
  // Only the first text is folded: "exe" against "exe" is false because the second is not in upper
  // case. Lengths must match too.
  for (const auto& c : cases) EXPECT_EQ(kernel::IsAnsiUpperOf(c.text, c.upper), c.same) << c.text << " " << c.upper;
}

TEST(Strings, AnsiNextAndPrevStayInsideTheText) {
  const char text[] = "ab";
  EXPECT_EQ(AnsiNext(text), text + 1);
  // At the NUL AnsiNext stays put, as AnsiPrev does at the start, so a loop can't step out of the
  // text.
  EXPECT_EQ(AnsiNext(text + 2), text + 2);
  EXPECT_EQ(AnsiPrev(text, text + 1), text);
  EXPECT_EQ(AnsiPrev(text, text), text);
}

}  // namespace
