// Windows-1252 to Unicode, for finding the glyph of an 8-bit character.
#pragma once

#include <cstdint>

namespace gdi {

// 0 for the five positions that Windows-1252 leaves undefined.
constexpr std::uint32_t UnicodeFrom1252(unsigned char c) {
  constexpr std::uint16_t kHighControls[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  return (c >= 0x80 && c < 0xA0) ? kHighControls[c - 0x80] : c;
}

}  // namespace gdi
