/*
 * Checks the UTF-8 decoder and encoder against tables of byte strings at the edges of each
 * sequence length. One row type serves both suites: the decoding test goes from the bytes to the
 * code point and the new position, the encoding test from the code point back to the bytes. The
 * rows hold the smallest and largest value of each length and their refused neighbours, so a range
 * check that is off by one fails in a named row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/utf8.h"

namespace {

struct DecodeCase {
  const char* what;
  std::string bytes;
  std::optional<char32_t> code;  // empty: refused
  // A refused sequence moves past the part that was still well formed, at least one byte. E2 82
  // cut short moves 2, but E0 80 AF moves 1, because 80 cannot follow E0.
  std::size_t consumed;          // how far the position moves, refused or not
};

// GoogleTest prints a parameter with this operator, so a failing row shows its description instead
// of raw bytes. It is found through the namespace of the struct and has to stay beside it.
std::ostream& operator<<(std::ostream& out, const DecodeCase& c) { return out << c.what; }

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, DecodesOnlyWellFormedSequences) {
  const DecodeCase& c = GetParam();
  std::size_t pos = 0;
  EXPECT_EQ(text::DecodeUtf8(c.bytes, pos), c.code);
  // The decoder moves the position through the reference, so this is read after the call above.
  EXPECT_EQ(pos, c.consumed);
}

// An overlong row spells a value that fits in fewer bytes: E0 9F BF would give 0x7FF, which is DF
// BF in two. A hex escape runs on through any hex digit, so the letter after one has to be
// something like z.
INSTANTIATE_TEST_SUITE_P(
    Forms, Utf8Decode,
    ::testing::Values(
        DecodeCase{"one byte", "A", U'A', 1},
        DecodeCase{"largest one byte", "\x7F", 0x7F, 1},
        DecodeCase{"smallest two bytes", "\xC2\x80", 0x80, 2},
        DecodeCase{"two bytes", "\xC3\xA9", 0xE9, 2},
        DecodeCase{"largest two bytes", "\xDF\xBF", 0x7FF, 2},
        DecodeCase{"smallest three bytes", "\xE0\xA0\x80", 0x800, 3},
        DecodeCase{"three bytes", "\xE2\x82\xAC", 0x20AC, 3},
        DecodeCase{"just below the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
        DecodeCase{"just above the surrogates", "\xEE\x80\x80", 0xE000, 3},
        DecodeCase{"largest three bytes", "\xEF\xBF\xBF", 0xFFFF, 3},
        DecodeCase{"smallest four bytes", "\xF0\x90\x80\x80", 0x10000, 4},
        DecodeCase{"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
        DecodeCase{"largest of Unicode", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        DecodeCase{"only the first sequence", "\xC3\xA9z", 0xE9, 2},

        DecodeCase{"overlong NUL", std::string("\xC0\x80", 2), std::nullopt, 1},
        DecodeCase{"overlong slash in two bytes", "\xC0\xAF", std::nullopt, 1},
        DecodeCase{"overlong two bytes with C1", "\xC1\xBF", std::nullopt, 1},
        DecodeCase{"overlong slash in three bytes", "\xE0\x80\xAF", std::nullopt, 1},
        DecodeCase{"overlong U+07FF in three bytes", "\xE0\x9F\xBF", std::nullopt, 1},
        DecodeCase{"overlong U+FFFF in four bytes", "\xF0\x8F\xBF\xBF", std::nullopt, 1},

        DecodeCase{"first high surrogate", "\xED\xA0\x80", std::nullopt, 1},
        DecodeCase{"last low surrogate", "\xED\xBF\xBF", std::nullopt, 1},

        DecodeCase{"U+110000", "\xF4\x90\x80\x80", std::nullopt, 1},
        DecodeCase{"lead past U+10FFFF", "\xF5\x80\x80\x80", std::nullopt, 1},
        DecodeCase{"five-byte lead", "\xF8\x88\x80\x80\x80", std::nullopt, 1},
        DecodeCase{"byte FF", "\xFF", std::nullopt, 1},

        DecodeCase{"lone continuation", "\x80", std::nullopt, 1},
        DecodeCase{"two bytes cut after the lead", "\xC3", std::nullopt, 1},
        DecodeCase{"three bytes cut after two", "\xE2\x82", std::nullopt, 2},
        DecodeCase{"four bytes cut after three", "\xF0\x9F\x98", std::nullopt, 3},
        DecodeCase{"cut by a letter, which is kept", "\xE2\x82z", std::nullopt, 2},
        DecodeCase{"cut by a new lead, which is kept", "\xC3\xC3\xA9", std::nullopt, 1}));

// Borrows the decoding row; every row here needs a code, since the test dereferences it, and the
// consumed count is not read.
class Utf8Encode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Encode, EncodesWhatItDecodes) {
  const DecodeCase& c = GetParam();
  std::string out;
  text::AppendUtf8(out, *c.code);
  EXPECT_EQ(out, c.bytes);
}

// NUL is built from a count and a character, because a string made from the literal "\0" would end
// at once and be empty.
INSTANTIATE_TEST_SUITE_P(Forms, Utf8Encode,
                         ::testing::Values(DecodeCase{"NUL", std::string(1, '\0'), 0, 1},
                                           DecodeCase{"largest one byte", "\x7F", 0x7F, 1},
                                           DecodeCase{"smallest two bytes", "\xC2\x80", 0x80, 2},
                                           DecodeCase{"largest two bytes", "\xDF\xBF", 0x7FF, 2},
                                           DecodeCase{"smallest three bytes", "\xE0\xA0\x80", 0x800, 3},
                                           DecodeCase{"largest three bytes", "\xEF\xBF\xBF", 0xFFFF, 3},
                                           DecodeCase{"smallest four bytes", "\xF0\x90\x80\x80", 0x10000, 4},
                                           DecodeCase{"largest of Unicode", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4}));

}  // namespace
