// The window procedure of every dialog: the program's dialog procedure first, then, for what it
// leaves, the default processing of dialogs.
#include "gdi/gdi.h"
#include "user/controls/controls.h"
#include "user/dialogs/dialog_focus.h"
#include "user/dialogs/dialog_state.h"
#include "user/dialogs/dialogs.h"
#include "user/dialogs/modal_loop.h"
#include "user/message_box.h"
#include "user/user.h"

namespace dialogs {
namespace {

// The messages whose answer is what the dialog procedure returns itself; for the others a
// procedure that handles one puts its answer in DWL_MSGRESULT.
bool AnswersDirectly(UINT message) {
  switch (message) {
    case WM_CTLCOLOR:
    case WM_INITDIALOG:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON: return true;
    default: return false;
  }
}

LRESULT OnEraseBackground(HWND dialog, WPARAM dc) {
  const auto hdc = static_cast<HDC>(dc);
  const auto brush =
      static_cast<HBRUSH>(SendMessage(dialog, WM_CTLCOLOR, static_cast<WPARAM>(hdc), MAKELONG(dialog, CTLCOLOR_DLG)));
  if (brush == 0) return DefWindowProc(dialog, WM_ERASEBKGND, dc, 0);
  RECT client;
  GetClientRect(dialog, &client);
  FillRect(hdc, &client, brush);
  return 1;
}

// The focus comes back to the control that had it, else to the first tab stop.
void RestoreFocus(HWND dialog) {
  const DialogRecord* record = FindDialog(dialog);
  if (record == nullptr) return;
  HWND target = record->focusSaved;
  if (!IsWindow(target) || !IsChild(dialog, target)) target = GetNextDlgTabItem(dialog, 0, FALSE);
  if (target != 0) {
    FocusControl(dialog, target);
  } else {
    SetFocus(dialog);
  }
}

void SaveFocus(HWND dialog) {
  const HWND focus = GetFocus();
  DialogRecord* record = FindDialog(dialog);
  if (record != nullptr && focus != 0 && IsChild(dialog, focus)) record->focusSaved = focus;
}

LRESULT OnActivate(HWND dialog, WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    SaveFocus(dialog);
  } else if (!IsIconic(dialog)) {
    RestoreFocus(dialog);
  }
  return 0;
}

// The close box and Alt+F4 are the Cancel button.
LRESULT OnClose(HWND dialog) {
  const HWND cancel = GetDlgItem(dialog, IDCANCEL);
  if (cancel != 0 && !IsWindowEnabled(cancel)) {
    MessageBeep(0);
    return 0;
  }
  SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELONG(cancel, BN_CLICKED));
  return 0;
}

LRESULT OnGetFont(HWND dialog) {
  const DialogRecord* record = FindDialog(dialog);
  return record != nullptr ? static_cast<LRESULT>(record->font) : 0;
}

LRESULT OnGetDefId(HWND dialog) {
  const DialogRecord* record = FindDialog(dialog);
  if (record == nullptr || !record->hasDefaultId) return 0;
  return MAKELONG(record->defaultId, DC_HASDEFID);
}

LRESULT OnSetDefId(HWND dialog, WPARAM id) {
  DialogRecord* record = FindDialog(dialog);
  if (record == nullptr) return FALSE;
  record->defaultId = id;
  record->hasDefaultId = true;
  ShowDefaultBorder(dialog);
  return TRUE;
}

// wParam names the control when LOWORD(lParam) says so; otherwise 0 is the next tab stop and
// anything else the previous.
LRESULT OnNextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
  const HWND target = LOWORD(lParam) != 0 ? static_cast<HWND>(wParam)
                                          : GetNextDlgTabItem(dialog, ControlOf(dialog, GetFocus()), wParam != 0);
  if (target != 0 && IsChild(dialog, target)) FocusControl(dialog, target);
  return 0;
}

LRESULT OnNcDestroy(HWND dialog, WPARAM wParam, LPARAM lParam) {
  if (const DialogRecord* record = FindDialog(dialog); record != nullptr && record->font != 0) {
    DeleteObject(record->font);
  }
  GiveBackKeptAway(dialog);
  RemoveDialog(dialog);
  return DefWindowProc(dialog, WM_NCDESTROY, wParam, lParam);
}

LRESULT DefaultProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return OnEraseBackground(dialog, wParam);
    case WM_ACTIVATE: return OnActivate(dialog, wParam);
    case WM_SETFOCUS: RestoreFocus(dialog); return 0;
    case WM_SHOWWINDOW:
      if (!wParam) SaveFocus(dialog);
      return DefWindowProc(dialog, message, wParam, lParam);
    case WM_CLOSE: return OnClose(dialog);
    case WM_NCDESTROY: return OnNcDestroy(dialog, wParam, lParam);
    case WM_GETFONT: return OnGetFont(dialog);
    case DM_GETDEFID: return OnGetDefId(dialog);
    case DM_SETDEFID: return OnSetDefId(dialog, wParam);
    case WM_NEXTDLGCTL: return OnNextControl(dialog, wParam, lParam);
    default: return DefWindowProc(dialog, message, wParam, lParam);
  }
}

}  // namespace
}  // namespace dialogs

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const dialogs::DialogRecord* record = dialogs::FindDialog(dialog);
  if (record != nullptr && record->procedure != nullptr) {
    const DialogProc procedure = record->procedure;
    SetWindowLong(dialog, DWL_MSGRESULT, 0);
    const BOOL handled = procedure(dialog, message, wParam, lParam);
    // The dialog's own record goes with its last message, whatever the procedure answers.
    if (handled && message != WM_NCDESTROY) return dialogs::AnswersDirectly(message) ? handled : GetWindowLong(dialog, DWL_MSGRESULT);
  }
  return dialogs::DefaultProcessing(dialog, message, wParam, lParam);
}
