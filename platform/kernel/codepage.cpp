/*
 * Text is converted one character at a time through its Unicode number: a byte goes through the
 * table and is written as UTF-8, and a UTF-8 sequence is decoded and then looked up in the same
 * table backwards. The strict and the lossy conversion share these steps and differ only in what
 * they do with a character that fails either one.
 */
#include "kernel/codepage.h"

#include <array>
#include <cstdint>

namespace kernel {
namespace {

// Unicode of the bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves undefined map to the
// C1 controls of the same value, so that every byte survives a round trip through the host.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t UnicodeOf(unsigned char c) {
  return (c >= 0x80 && c < 0xA0) ? kHighControls[c - 0x80] : c;
}

std::optional<char> AnsiOf(char32_t code) {
  // Outside 0x80 to 0x9F the byte and the code are equal. Within that range only the table
  // decides: 0x20AC is found at index 0 and gives 0x80, while the code 0x80 itself is not in the
  // table and has no byte.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

// Three bytes are enough, because the codes come from UnicodeOf, whose largest is 0x2122. The byte
// 0x80 becomes 0x20AC and is written as E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `pos`; nullopt for a malformed or overlong one.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  // Needs `pos` inside the text. It moves on by at least one byte even on failure, which lets the
  // callers' loops end.
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[pos++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by the number of continuation bytes: C0 80 decodes to 0, below the 0x80 that a
  // two-byte sequence must reach, and is refused. Surrogates are refused as well.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  return code;
}

}  // namespace

std::string Utf8FromAnsi(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (const char c : ansi) AppendUtf8(out, UnicodeOf(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> AnsiFromUtf8(std::string_view utf8) {
  std::string out;
  // Each character takes at least one byte of UTF-8, so the result never outgrows this.
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto code = DecodeUtf8(utf8, pos);
    if (!code) return std::nullopt;
    const auto ansi = AnsiOf(*code);
    if (!ansi) return std::nullopt;
    out += *ansi;
  }
  return out;
}

std::string AnsiFromUtf8Lossy(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto code = DecodeUtf8(utf8, pos);
    const auto ansi = code ? AnsiOf(*code) : std::nullopt;
    out += ansi.value_or('?');
  }
  return out;
}

}  // namespace kernel
