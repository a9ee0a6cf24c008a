/*
 * Turns UTF-8 into Windows-1252 text for Utf8ToAnsi, which alternates Decode, taking one character
 * and moving the index, with AnsiOf, finding its byte. Decode reports malformed input as U+FFFD,
 * and since AnsiOf has no byte for that, it drops out just like an unsupported character.
 */
#include "user/ansi_text.h"

#include <array>
#include <cstdint>

namespace user {
namespace {

// Unicode code points of Windows-1252's 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

int AnsiOf(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
  // The index is the byte's offset from 0x80: U+20AC at 0 gives 0x80, U+2122 at 25 gives 0x99.
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == codePoint && codePoint != 0) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// Decodes one UTF-8 sequence at `i`; malformed bytes decode to nothing and are skipped.
char32_t Decode(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
  const std::uint8_t lead = byte(i);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead's payload: 0x7F >> 3 is 0x0F, so E2 in a three-byte sequence leaves 2.
  char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const std::uint8_t next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) {
      // Moves one byte only, so the bytes after the lead are tried afresh and a valid character
      // among them survives.
      ++i;
      return 0xFFFD;
    }
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(length);
  return codePoint;
}

}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) {
  std::string ansi;
  for (std::size_t i = 0; i < utf8.size();) {
    const int converted = AnsiOf(Decode(utf8, i));
    if (converted >= 0) ansi.push_back(static_cast<char>(converted));
  }
  return ansi;
}

}  // namespace user
