// KERNEL's (and USER's) string functions on 8-bit Windows-1252 texts.
#pragma once

#include <cstdarg>

#include "types.h"

LPSTR lstrcpy(LPSTR destination, LPCSTR source);
// Copies at most size - 1 characters and always ends the copy (for size > 0).
LPSTR lstrcpyn(LPSTR destination, LPCSTR source, int size);
LPSTR lstrcat(LPSTR destination, LPCSTR source);
int lstrlen(LPCSTR text);  // 0 for a null pointer
// lstrcmp orders as Windows sorts words: without regard to case first, and only between texts
// that differ in case alone, lower case before upper case ("a" < "B" < "b"). lstrcmpi ignores
// case entirely. Both are Windows-1252 aware (accented letters fold as their case pairs).
int lstrcmp(LPCSTR first, LPCSTR second);
int lstrcmpi(LPCSTR first, LPCSTR second);

// With a pointer whose high word is 0 (a character cast to LPSTR), the character itself is
// converted and returned in the low byte, as Windows does.
LPSTR AnsiUpper(LPSTR text);
LPSTR AnsiLower(LPSTR text);
UINT AnsiUpperBuff(LPSTR text, UINT length);
UINT AnsiLowerBuff(LPSTR text, UINT length);
LPSTR AnsiNext(LPCSTR current);
LPSTR AnsiPrev(LPCSTR start, LPCSTR current);
BOOL IsCharAlpha(char c);
BOOL IsCharAlphaNumeric(char c);
BOOL IsCharUpper(char c);
BOOL IsCharLower(char c);

// Formats as Windows does: %d %i %u %x %X %c %s %% and %ld %li %lu %lx %lX, flags '-', '0' and
// '#', a width, and a precision for %s. Plain conversions take int and print its 16 bits (the
// programs' integers are 16-bit); the l forms take LONG or DWORD. At most 1024 bytes are
// written, the NUL included; the result is the number of characters, without the NUL.
int wsprintf(LPSTR output, LPCSTR format, ...);
int wvsprintf(LPSTR output, LPCSTR format, va_list arguments);
