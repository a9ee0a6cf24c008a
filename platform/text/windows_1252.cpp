#include "text/windows_1252.h"

#include <array>

namespace text {
namespace {

// The characters of 0x80 to 0x9F, where Windows-1252 departs from Latin-1; the undefined
// bytes keep their own values (see windows_1252.h).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool SameInLatin1(char32_t code) { return code < 0x80 || (code >= 0xA0 && code <= 0xFF); }

}  // namespace

char32_t UnicodeOfAnsi(char ansi) {
  const auto byte = static_cast<unsigned char>(ansi);
  return SameInLatin1(byte) ? byte : kHighControls[byte - 0x80];
}

std::optional<char> AnsiOfUnicode(char32_t code) {
  if (SameInLatin1(code)) return static_cast<char>(code);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace text
