// Reading the dialogs' number fields.
#pragma once

#include "win16.h"

// The decimal value of the field's first `chars` characters (leading blanks, an optional sign,
// digits; no digits reads as 0). A negative value is refused: the field beeps, takes the focus
// with its text selected, and the result is false.
bool ReadCountField(HWND dialog, int id, int chars, int& value);
