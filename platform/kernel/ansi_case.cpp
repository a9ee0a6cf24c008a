/*
 * Sorts and converts Windows-1252 letters by their byte values, without the C locale. ASCII and
 * Latin-1 pairs lie 0x20 apart and are handled by arithmetic; the table supplies the others. A
 * byte with no counterpart comes back unchanged.
 */
#include "kernel/ansi_case.h"

#include <algorithm>

namespace kernel {
namespace {

// The Windows-1252 letters outside A-Z whose case pairs lie apart from the Latin-1 block.
struct CasePair {
  unsigned char upper;
  unsigned char lower;
};
constexpr CasePair kScatteredPairs[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};

// Where char is signed, bytes from 0x80 up are negative and would fail the range tests.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// 0xD7 and 0xF7 are the multiplication and division signs, which sit among the letters but have no
// case.
bool InLatin1Upper(unsigned char b) { return b >= 0xC0 && b <= 0xDE && b != 0xD7; }
bool InLatin1Lower(unsigned char b) { return b >= 0xE0 && b <= 0xFE && b != 0xF7; }

}  // namespace

bool AnsiIsUpper(char c) {
  const auto b = Byte(c);
  if ((b >= 'A' && b <= 'Z') || InLatin1Upper(b)) return true;
  for (const auto& pair : kScatteredPairs) {
    if (pair.upper == b) return true;
  }
  return false;
}

bool AnsiIsLower(char c) {
  const auto b = Byte(c);
  // 0xDF, the sharp s, is lower case without a one-byte capital, so AnsiToUpper leaves it as it
  // is.
  if ((b >= 'a' && b <= 'z') || InLatin1Lower(b) || b == 0xDF) return true;
  for (const auto& pair : kScatteredPairs) {
    if (pair.lower == b) return true;
  }
  return false;
}

bool AnsiIsAlpha(char c) {
  const auto b = Byte(c);
  return AnsiIsUpper(c) || AnsiIsLower(c) || b == 0x83 || b == 0xAA || b == 0xB5 || b == 0xBA;
}

// Names are nearly always ASCII, whose case needs no look at the letters above it.
char AnsiToUpper(char c) {
  const auto b = Byte(c);
  if (b < 0x80) return b >= 'a' && b <= 'z' ? static_cast<char>(b - 0x20) : c;
  if (InLatin1Lower(b)) return static_cast<char>(b - 0x20);
  for (const auto& pair : kScatteredPairs) {
    if (pair.lower == b) return static_cast<char>(pair.upper);
  }
  return c;
}

char AnsiToLower(char c) {
  const auto b = Byte(c);
  if ((b >= 'A' && b <= 'Z') || InLatin1Upper(b)) return static_cast<char>(b + 0x20);
  for (const auto& pair : kScatteredPairs) {
    if (pair.upper == b) return static_cast<char>(pair.lower);
  }
  return c;
}

std::string AnsiUpperCopy(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AnsiToUpper(c);
  return out;
}

// Just `text` is converted: "abc" matches "ABC", but "ABC" does not match "abc". Different lengths
// never match.
bool IsAnsiUpperOf(std::string_view text, std::string_view upper) {
  return std::equal(text.begin(), text.end(), upper.begin(), upper.end(),
                    [](char c, char wanted) { return AnsiToUpper(c) == wanted; });
}

}  // namespace kernel
