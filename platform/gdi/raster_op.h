// Raster operations on 0x00RRGGBB pixels. A binary operation (R2_*) mixes a pen with the
// destination; a ternary one (the high word's low byte of a blit code) mixes pattern, source and
// destination. Both are truth tables applied bit by bit.
#pragma once

#include <cstdint>

#include "gdi/pixels.h"

namespace gdi {

inline constexpr Pixel kPixelMask = 0xFFFFFF;

// Ternary tables that fills use by name.
inline constexpr std::uint8_t kTernaryPatternCopy = 0xF0;
inline constexpr std::uint8_t kTernaryPatternInvert = 0x5A;
inline constexpr std::uint8_t kTernaryDestinationInvert = 0x55;

// `table` is the ternary truth table: bit (p << 2 | s << 1 | d) holds the result for those inputs.
constexpr Pixel ApplyTernary(std::uint8_t table, Pixel pattern, Pixel source, Pixel destination) {
  switch (table) {
    case 0x00: return 0;
    case 0xFF: return kPixelMask;
    case 0xF0: return pattern;
    case 0xCC: return source;
    case 0xAA: return destination;
    case 0x55: return ~destination & kPixelMask;
    case 0x5A: return pattern ^ destination;
    case 0x66: return source ^ destination;
    case 0x88: return source & destination;
    case 0xEE: return source | destination;
    default: break;
  }
  Pixel result = 0;
  for (int index = 0; index < 8; ++index) {
    if (!(table & (1 << index))) continue;
    const Pixel p = (index & 4) ? pattern : ~pattern;
    const Pixel s = (index & 2) ? source : ~source;
    const Pixel d = (index & 1) ? destination : ~destination;
    result |= p & s & d;
  }
  return result & kPixelMask;
}

// The ternary table of a binary operation: R2_x is (table index + 1) over (pen << 1 | dest),
// and the source plays no part.
constexpr std::uint8_t TernaryFromBinary(int rop2) {
  const int binary = (rop2 - 1) & 0xF;
  std::uint8_t table = 0;
  for (int index = 0; index < 8; ++index) {
    const int p = (index >> 2) & 1;
    const int d = index & 1;
    if (binary & (1 << (p << 1 | d))) table |= static_cast<std::uint8_t>(1 << index);
  }
  return table;
}

constexpr std::uint8_t TernaryFromBlitCode(std::uint32_t rop) { return static_cast<std::uint8_t>(rop >> 16); }

constexpr bool TernaryUsesSource(std::uint8_t table) { return ((table >> 2) & 0x33) != (table & 0x33); }

}  // namespace gdi
