#include "kernel/strings.h"

#include <cstdint>
#include <cstring>

#include "kernel/ansi_case.h"

namespace {

// A character cast to LPSTR arrives as a pointer value below 0x10000.
bool IsCharacterInPointer(LPCSTR text) { return reinterpret_cast<std::uintptr_t>(text) <= 0xFFFF; }

LPSTR CharacterAsPointer(char c) {
  return reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(static_cast<unsigned char>(c)));
}

char CharacterOfPointer(LPCSTR text) {
  return static_cast<char>(reinterpret_cast<std::uintptr_t>(text) & 0xFF);
}

LPSTR ConvertInPlace(LPSTR text, char (*convert)(char)) {
  if (IsCharacterInPointer(text)) return CharacterAsPointer(convert(CharacterOfPointer(text)));
  for (char* c = text; *c; ++c) *c = convert(*c);
  return text;
}

int Sign(int value) { return (value > 0) - (value < 0); }

int CompareFolded(LPCSTR first, LPCSTR second) {
  if (!first || !second) return Sign((first != nullptr) - (second != nullptr));  // null sorts first
  const auto* a = reinterpret_cast<const unsigned char*>(first);
  const auto* b = reinterpret_cast<const unsigned char*>(second);
  for (;; ++a, ++b) {
    const int fa = static_cast<unsigned char>(kernel::AnsiToLower(static_cast<char>(*a)));
    const int fb = static_cast<unsigned char>(kernel::AnsiToLower(static_cast<char>(*b)));
    if (fa != fb || fa == 0) return Sign(fa - fb);
  }
}

}  // namespace

// A null text is refused with a null result instead of the fault it would raise.
LPSTR lstrcpy(LPSTR destination, LPCSTR source) {
  if (!destination || !source) return nullptr;
  return std::strcpy(destination, source);
}

// Paths are copied this way several times for each file an installation copies: measured,
// then moved at once.
LPSTR lstrcpyn(LPSTR destination, LPCSTR source, int size) {
  if (!destination || !source) return nullptr;
  if (size <= 0) return destination;
  const std::size_t length = strnlen(source, static_cast<std::size_t>(size - 1));
  std::memmove(destination, source, length);
  destination[length] = '\0';
  return destination;
}

LPSTR lstrcat(LPSTR destination, LPCSTR source) {
  if (!destination || !source) return nullptr;
  return std::strcat(destination, source);
}

int lstrlen(LPCSTR text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

int lstrcmp(LPCSTR first, LPCSTR second) {
  if (const int folded = CompareFolded(first, second); folded != 0 || !first || !second) return folded;
  for (; *first; ++first, ++second) {
    if (*first == *second) continue;
    return kernel::AnsiIsLower(*first) ? -1 : 1;
  }
  return 0;
}

int lstrcmpi(LPCSTR first, LPCSTR second) { return CompareFolded(first, second); }

LPSTR AnsiUpper(LPSTR text) { return ConvertInPlace(text, kernel::AnsiToUpper); }
LPSTR AnsiLower(LPSTR text) { return ConvertInPlace(text, kernel::AnsiToLower); }

UINT AnsiUpperBuff(LPSTR text, UINT length) {
  for (UINT i = 0; i < length; ++i) text[i] = kernel::AnsiToUpper(text[i]);
  return length;
}

UINT AnsiLowerBuff(LPSTR text, UINT length) {
  for (UINT i = 0; i < length; ++i) text[i] = kernel::AnsiToLower(text[i]);
  return length;
}

// Windows-1252 has one byte per character: the next character is the next byte, except that
// the end of the text is never passed.
LPSTR AnsiNext(LPCSTR current) { return const_cast<LPSTR>(*current ? current + 1 : current); }
LPSTR AnsiPrev(LPCSTR start, LPCSTR current) {
  return const_cast<LPSTR>(current > start ? current - 1 : start);
}

BOOL IsCharAlpha(char c) { return kernel::AnsiIsAlpha(c); }
BOOL IsCharAlphaNumeric(char c) { return kernel::AnsiIsAlpha(c) || (c >= '0' && c <= '9'); }
BOOL IsCharUpper(char c) { return kernel::AnsiIsUpper(c); }
BOOL IsCharLower(char c) { return kernel::AnsiIsLower(c); }
