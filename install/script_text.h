// Character rules shared by the setup script reader's lookups.
#pragma once

#include "win16.h"

inline constexpr char SCRIPT_END_MARK = 0x1A;

// Blanks and line ends, which lookups skip around keys and fields.
inline bool IsBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool IsFieldSeparator(char c) { return c == ',' || c == '='; }
// What is trimmed from the ends of values and fields: blanks, line ends and double quotes.
inline bool IsValueTrim(char c) { return IsBlankOrLineEnd(c) || c == '"'; }

// Names and keys compare byte by byte with bit 0x20 set on both sides, so that ASCII letters
// match regardless of case. Returns the character after the match when `text` begins with the
// `length` characters of `name`, else null. The end of the text matches no character of the
// name, so that a comparison never runs on into the next packed line.
LPCSTR SkipMatchingName(LPCSTR text, LPCSTR name, UINT length);

// Writes the characters from `begin` to `end` to the output, cut to what it holds with its NUL.
void CopyTextSpan(LPCSTR begin, LPCSTR end, LPSTR output, UINT outputSize);
// An empty output text (when the output holds anything at all).
void ClearText(LPSTR output, UINT outputSize);
