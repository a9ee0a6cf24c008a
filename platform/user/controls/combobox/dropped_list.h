// How a combo box and the list box that drops down for it work together. The list takes no
// focus and no activation; it follows the mouse with a highlight of its own, asks the combo
// box's parent for colours, and reports clicks to the combo box.
#pragma once

#include "types.h"

namespace controls {

void AttachListToCombo(HWND list, HWND combo);
// The list shown below a simple combo box's edit field leaves the focus in the field.
void ListTakesNoFocus(HWND list);
// The item under the mouse in a dropped-down list, or -1.
int ListHotItem(HWND list);
int ListItemHeight(HWND list);

enum class ListEvent {
  Chosen,        // the mouse button went up on an item
  PressOutside,  // the mouse button went down outside the list
};
// Implemented by the combo box.
void ComboListEvent(HWND combo, ListEvent event);

}  // namespace controls
