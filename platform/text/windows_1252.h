// Windows-1252, the code page of every text inside the platform, against Unicode.
//
// The code page leaves five bytes undefined: 0x81, 0x8D, 0x8F, 0x90 and 0x9D. Each stands
// here, both ways, for the C1 control of the same value (U+0081, U+008D, U+008F, U+0090,
// U+009D). So every byte is one character and each of those characters one byte, and any
// Windows-1252 text (a file name, a window title, the clipboard) comes back unchanged from a
// trip through the host's UTF-8. Being controls, they have no glyph: GDI draws the font's
// substitute for them, as for the other control characters.
#pragma once

#include <optional>

namespace text {

char32_t UnicodeOfAnsi(char ansi);
// Empty for a character Windows-1252 lacks.
std::optional<char> AnsiOfUnicode(char32_t code);

}  // namespace text
