#include "user/controls/ansi_case.h"

namespace controls {

namespace {

// The letters outside a-z whose cases Windows-1252 pairs: the accented Latin letters
// 0xE0-0xFE (less the division sign), and the pairs placed among 0x8A-0x9F.
struct CasePair {
  unsigned char upper;
  unsigned char lower;
};
constexpr CasePair kScatteredPairs[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};

}  // namespace

char AnsiUpper(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) return static_cast<char>(u - 0x20);
  for (const CasePair& pair : kScatteredPairs) {
    if (u == pair.lower) return static_cast<char>(pair.upper);
  }
  return c;
}

char AnsiLower(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 0x20);
  for (const CasePair& pair : kScatteredPairs) {
    if (u == pair.upper) return static_cast<char>(pair.lower);
  }
  return c;
}

}  // namespace controls
