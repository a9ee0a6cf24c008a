#include "gradebook/document/cell_text.h"

int CellNumber(const char* field, int size) {
  const int length = CellTextLength(field, size);
  int at = 0;
  while (at < length && (field[at] == ' ' || field[at] == '\t')) ++at;
  bool negative = false;
  if (at < length && (field[at] == '-' || field[at] == '+')) negative = field[at++] == '-';
  int value = 0;
  // Held below a bound so that a long field of digits cannot overflow; no cell shows more
  // than three digits anyway.
  constexpr int LARGEST = 99999;
  for (; at < length && field[at] >= '0' && field[at] <= '9'; ++at) {
    value = value * 10 + (field[at] - '0');
    if (value > LARGEST) value = LARGEST;
  }
  return negative ? -value : value;
}
