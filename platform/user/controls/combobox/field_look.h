// How the closed field of a drop-down list combo box looks: the chosen text and the button
// with the arrow that opens the list.
#pragma once

#include <string>

#include "types.h"

namespace controls {

struct ComboFieldLook {
  bool showsText = true;  // false: an edit field shows the text
  bool hasButton = true;  // false: a simple combo box, its list always shown
  int height = 0;         // the field's, from the top of the client area
  std::string text;
  bool focused = false;
  bool enabled = true;
  bool buttonPressed = false;
};

// The part of the field's client area that holds the button.
RECT ComboButtonRect(const RECT& client);
void PaintComboField(HWND window, HDC dc, const ComboFieldLook& look);

}  // namespace controls
