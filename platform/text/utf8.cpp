/*
 * Converts between UTF-8 bytes and code points, one character per call. DecodeUtf8 asks FormOf
 * what the lead byte promises, then checks and folds in the continuation bytes while advancing the
 * caller's position; AppendUtf8 picks the shortest form by the size of the value. Neither keeps
 * state between calls.
 */
#include "text/utf8.h"

namespace text {
namespace {

struct SequenceForm {
  int continuations;
  char32_t leadBits;
  // The range the first continuation byte must fall in; the ranges narrower than 0x80-0xBF
  // are what excludes overlong forms, surrogates and values above U+10FFFF.
  unsigned char secondLow;
  unsigned char secondHigh;
};

std::optional<SequenceForm> FormOf(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return SequenceForm{1, lead & 0x1Fu, 0x80, 0xBF};
  if (lead == 0xE0) return SequenceForm{2, lead & 0x0Fu, 0xA0, 0xBF};
  // Must come before the E1 to EF test, which also matches ED and would let surrogates such as ED
  // A0 80 (U+D800) through.
  if (lead == 0xED) return SequenceForm{2, lead & 0x0Fu, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return SequenceForm{2, lead & 0x0Fu, 0x80, 0xBF};
  if (lead == 0xF0) return SequenceForm{3, lead & 0x07u, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return SequenceForm{3, lead & 0x07u, 0x80, 0xBF};
  if (lead == 0xF4) return SequenceForm{3, lead & 0x07u, 0x80, 0x8F};
  return std::nullopt;  // a continuation byte, a lead only overlong forms use, or past U+10FFFF
}

}  // namespace

std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  // Reads before any bounds check, so pos must be below text.size() on entry.
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  const auto form = FormOf(lead);
  if (!form) return std::nullopt;
  char32_t code = form->leadBits;
  for (int i = 0; i < form->continuations; ++i) {
    if (pos >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[pos]);
    const unsigned char low = i == 0 ? form->secondLow : 0x80;
    const unsigned char high = i == 0 ? form->secondHigh : 0xBF;
    // pos still names the refused byte here, so the next call can take it as a lead.
    if (next < low || next > high) return std::nullopt;
    // Each byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    code = (code << 6) | (next & 0x3Fu);
    ++pos;
  }
  return code;
}

void AppendUtf8(std::string& out, char32_t code) {
  const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

}  // namespace text
