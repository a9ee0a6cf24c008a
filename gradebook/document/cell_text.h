// The texts of the document live in fixed fields and are meant to end with a NUL inside the
// field; a loaded file need not keep to that, so every read stops at the field's end.
#pragma once

#include <cstring>

#include "win16.h"

// Length of the text in a field of `size` bytes, at most size - 1 (a text that fills its field
// without a NUL is cut at the field's end).
inline int CellTextLength(const char* field, int size) {
  const void* nul = std::memchr(field, 0, static_cast<std::size_t>(size));
  const int length = nul ? static_cast<int>(static_cast<const char*>(nul) - field) : size;
  return length < size ? length : size - 1;
}

template <std::size_t N>
int CellTextLength(const char (&field)[N]) {
  return CellTextLength(field, static_cast<int>(N));
}

// Copies the field's text into `out` (at least `size` bytes) with its NUL.
inline void CopyCellText(char* out, const char* field, int size) {
  const int length = CellTextLength(field, size);
  std::memcpy(out, field, static_cast<std::size_t>(length));
  out[length] = '\0';
}

// The decimal value of a cell text: leading blanks, an optional sign, digits up to the first
// non-digit; a text without leading digits is 0.
int CellNumber(const char* field, int size);

template <std::size_t N>
int CellNumber(const char (&field)[N]) {
  return CellNumber(field, static_cast<int>(N));
}
