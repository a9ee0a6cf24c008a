/*
 * Moves the focus within a dialog and keeps the default border in step with it. A focus change
 * ends in ShowDefaultBorder, which picks the button to mark and compares it with the one in the
 * dialog's record. Only a difference restyles the old and new buttons.
 */
#include "user/dialogs/dialog_focus.h"

#include "user/controls/controls.h"
#include "user/dialogs/dialog_state.h"
#include "user/dialogs/dialogs.h"
#include "user/user.h"

namespace dialogs {

HWND ControlOf(HWND dialog, HWND window) {
  while (window != 0 && GetParent(window) != dialog) {
    // The climb stops at a window without WS_CHILD, since GetParent would give its owner from
    // there on.
    if ((GetWindowLong(window, GWL_STYLE) & WS_CHILD) == 0) return 0;
    window = GetParent(window);
  }
  return window;
}

LRESULT DialogCodeOf(HWND control, const MSG* message) {
  return SendMessage(control, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(message));
}

bool IsPushButton(LRESULT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

void FocusControl(HWND dialog, HWND control) {
  if (control == 0) return;
  if (DialogCodeOf(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MAKELONG(0, 0x7FFF));
  SetFocus(control);
  ShowDefaultBorder(dialog);
}

HWND DefaultButton(HWND dialog) {
  const LRESULT answer = SendMessage(dialog, DM_GETDEFID, 0, 0);
  return HIWORD(answer) == DC_HASDEFID ? GetDlgItem(dialog, LOWORD(answer)) : 0;
}

void ShowDefaultBorder(HWND dialog) {
  DialogRecord* record = FindDialog(dialog);
  if (record == nullptr) return;
  const HWND focus = ControlOf(dialog, GetFocus());
  HWND target = focus != 0 && IsPushButton(DialogCodeOf(focus)) ? focus : DefaultButton(dialog);
  if (target != 0 && !IsPushButton(DialogCodeOf(target))) target = 0;
  // The messages sent above can run program code that destroys the dialog, so the record is looked
  // up afresh.
  record = FindDialog(dialog);
  if (record == nullptr || record->defaultShown == target) return;
  const HWND previous = record->defaultShown;
  // Stored before the style messages, so a nested call already sees the new target.
  record->defaultShown = target;
  if (IsWindow(previous) && GetParent(previous) == dialog) SendMessage(previous, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  if (target != 0) SendMessage(target, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

}  // namespace dialogs
