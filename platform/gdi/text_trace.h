// A record of every text GDI draws, for tests that check what a window shows without
// comparing pixels.
#pragma once

#include <string>
#include <vector>

#include "types.h"

namespace gdi {

struct DrawnText {
  HWND window = 0;       // the window whose DC drew it (0 for other DCs)
  std::string text;      // Windows-1252, as passed
  int x = 0;             // TextOut: the reference point in logical coordinates
  int y = 0;
  UINT align = 0;        // TextOut: the DC's TA_* flags at the time
  RECT rect{};           // DrawText: the rectangle passed; TextOut: the text's box as drawn
  UINT format = 0;       // DrawText: the DT_* flags; TextOut: 0
  bool fromDrawText = false;
};

// Tracing is off until a test turns it on; then every TextOut, ExtTextOut and DrawText
// appends one entry.
void EnableTextTrace(bool enabled);
bool TextTraceEnabled();
const std::vector<DrawnText>& TextTrace();
void ClearTextTrace();

}  // namespace gdi
