// The edit field of a drop-down or simple combo box (CBS_DROPDOWN, CBS_SIMPLE): an "edit"
// control inside the combo box's field, whose keys for the list (the arrows, paging, F4, and Enter and Escape
// while the list is down) go to the combo box.
#pragma once

#include "types.h"

namespace controls {

inline constexpr int kComboListId = 1000;  // a simple combo box's list
inline constexpr int kComboEditId = 1001;

HWND CreateComboEdit(HWND combo, DWORD comboStyle, HINSTANCE instance);

}  // namespace controls
