// Moving the focus inside a dialog as its keyboard does, and the default border that follows it.
#pragma once

#include "types.h"
#include "user/user.h"

namespace dialogs {

// The control of `dialog` (a direct child) that holds `window`, or 0.
HWND ControlOf(HWND dialog, HWND window);
// What `control` answers to WM_GETDLGCODE.
LRESULT DialogCodeOf(HWND control, const MSG* message = nullptr);
bool IsPushButton(LRESULT code);
// Gives `control` the focus, selecting an edit's whole text as it comes, and moves the
// default border after it.
void FocusControl(HWND dialog, HWND control);
// The default border stands on the focused push button, else on the default push button.
void ShowDefaultBorder(HWND dialog);
// The push button with DM_GETDEFID's id, or 0.
HWND DefaultButton(HWND dialog);

}  // namespace dialogs
