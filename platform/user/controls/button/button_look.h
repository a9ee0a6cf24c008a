// How each kind of button looks: push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include <string>

#include "types.h"

namespace controls {

// The kind of button a style asks for: BS_PUSHBUTTON ... BS_AUTORADIOBUTTON.
inline DWORD ButtonType(DWORD style) { return style & 0x0F; }

struct ButtonLook {
  DWORD style = 0;
  UINT check = 0;       // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
  bool pushed = false;  // held down by the mouse or the space bar
  bool focused = false;
  bool enabled = true;
  std::string text;
};

void PaintButton(HWND window, HDC dc, const ButtonLook& look);

}  // namespace controls
