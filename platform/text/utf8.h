// UTF-8, the host's text: one strict decoder and one encoder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// Decodes the sequence at `pos` and moves `pos` past it. Only well-formed UTF-8 decodes:
// overlong forms, surrogates (U+D800 to U+DFFF), values above U+10FFFF and truncated
// sequences are empty. Then `pos` moves past the lead byte and the continuation bytes that
// were still possible, never over a byte that may begin the next sequence, so that one fault
// costs one character.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends a Unicode scalar value (not a surrogate, at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t code);

}  // namespace text
