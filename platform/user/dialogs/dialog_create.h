// Making a dialog from its template: the window, its font, its controls in order, then
// WM_INITDIALOG. The dialog is left hidden for the caller to show.
#pragma once

#include "types.h"
#include "user/resources_script.h"

namespace dialogs {

// The dialog, hidden; 0, with nothing left behind, when the template is refused or a window
// cannot be made. `showsAfter` tells whether the template asks to be shown (WS_VISIBLE).
HWND CreateHidden(HINSTANCE instance, const resources::Dialog& declaration, HWND owner, DialogProc procedure,
                  LPARAM param, bool* showsAfter = nullptr);

}  // namespace dialogs
