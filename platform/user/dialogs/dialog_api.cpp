// DialogBox, CreateDialog and EndDialog: the template is looked up by name and made into a
// dialog; a modal one runs its loop over its owner.
#include "user/dialogs/dialog_create.h"
#include "user/dialogs/dialog_state.h"
#include "user/dialogs/dialogs.h"
#include "user/dialogs/modal_loop.h"
#include "user/resources.h"
#include "user/user.h"

namespace {

// The cast converts nothing but the type: the function must really have DialogProc's signature,
// because it is called as one.
DialogProc AsDialogProc(FARPROC procedure) { return reinterpret_cast<DialogProc>(procedure); }

}  // namespace

// Answers -1 when the template is unknown, the procedure is null or the window cannot be made;
// otherwise the answer is what the modal loop returns.
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DialogProc procedure, LPARAM param) {
  const resources::Dialog* declaration = resources::FindDialog(templateName);
  if (declaration == nullptr || procedure == nullptr) return -1;
  const HWND dialog = dialogs::CreateHidden(instance, *declaration, owner, procedure, param);
  if (dialog == 0) return -1;
  const bool systemModal = (GetWindowLong(dialog, GWL_STYLE) & DS_SYSMODAL) != 0;
  return dialogs::RunModal(dialog, systemModal ? dialogs::KeptAway::EveryWindow : dialogs::KeptAway::Owner);
}

// The cast also picks the overload above; passing the FARPROC on unchanged would make this
// function call itself without end.
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC procedure, LPARAM param) {
  return DialogBoxParam(instance, templateName, owner, AsDialogProc(procedure), param);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DialogProc procedure) {
  return DialogBoxParam(instance, templateName, owner, procedure, 0);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC procedure) {
  return DialogBoxParam(instance, templateName, owner, AsDialogProc(procedure), 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DialogProc procedure, LPARAM param) {
  const resources::Dialog* declaration = resources::FindDialog(templateName);
  if (declaration == nullptr || procedure == nullptr) return 0;
  // Stays false unless creation gets far enough to report that the template asks to be shown.
  bool shows = false;
  const HWND dialog = dialogs::CreateHidden(instance, *declaration, owner, procedure, param, &shows);
  if (dialog != 0 && shows) ShowWindow(dialog, SW_SHOWNORMAL);
  // Showing the dialog sends messages to the program's procedure, which may destroy it, so the
  // handle is checked again before it is given out.
  return IsWindow(dialog) ? dialog : 0;
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC procedure, LPARAM param) {
  return CreateDialogParam(instance, templateName, owner, AsDialogProc(procedure), param);
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DialogProc procedure) {
  return CreateDialogParam(instance, templateName, owner, procedure, 0);
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC procedure) {
  return CreateDialogParam(instance, templateName, owner, AsDialogProc(procedure), 0);
}

// Ends the dialog without destroying it: the result and the ended flag are left in its record.
// They are written before the calls below, which can run other window procedures, and the record
// is not touched after those calls. A window with no dialog record gives FALSE.
BOOL EndDialog(HWND dialog, int result) {
  dialogs::DialogRecord* record = dialogs::FindDialog(dialog);
  if (record == nullptr) return FALSE;
  record->ended = true;
  record->result = result;
  // A modeless dialog keeps only the flag and the result; it stays visible, and destroying it is
  // left to the program.
  if (!record->modal) return TRUE;
  // The owner takes the activation back as the dialog goes out of sight.
  dialogs::GiveBackKeptAway(dialog);
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}
