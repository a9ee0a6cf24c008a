/*
 * Keeps one modeless progress dialog that nested steps of the installation can share. The record
 * Progress holds its window and a count of opens, so each open needs its close and only the last
 * close destroys the window. The setters pass through DialogOpen first, then send to the dialog's
 * controls, where the bar and the status lines repaint themselves.
 */
#include "install/progress_dialog.h"

#include <cstdarg>

#include "install/install_ids.h"
#include "install/installer_dialogs.h"

namespace {

struct ProgressState {
  HWND dialog;
  DialogProc procedure;
  WORD openCount;
};

ProgressState Progress;

// A dialog that went with the program's other windows (its end, not CloseProgressDialog)
// is open no more.
BOOL DialogOpen() {
  // Clearing the whole record also drops the old count, so the next open makes a new dialog that a
  // single close ends.
  if (Progress.dialog != 0 && !IsWindow(Progress.dialog)) Progress = {};
  return Progress.dialog != 0;
}

BOOL SendToBar(UINT message, UINT count) {
  if (!DialogOpen()) return FALSE;
  SendDlgItemMessage(Progress.dialog, PROGRESS_BAR, message, static_cast<WPARAM>(count), 0);
  return TRUE;
}

}  // namespace

HWND OpenProgressDialog(HWND owner, int templateNumber) {
  if (!DialogOpen()) {
    Progress.procedure = MakeProcInstance(PRODLGPROC, InstallerInstance);
    Progress.dialog = CreateDialog(InstallerInstance, MAKEINTRESOURCE(templateNumber == 0 ? PROGRESS_DIALOG : templateNumber),
                                   owner, Progress.procedure);
    if (Progress.dialog == 0) {
      FreeProcInstance(Progress.procedure);
      // The count is not raised here; a caller that still calls CloseProgressDialog does no harm,
      // since the count stops at 0.
      return 0;
    }
    ShowWindow(Progress.dialog, SW_SHOWNORMAL);
    UpdateWindow(Progress.dialog);
  }
  // Counted for a dialog already open too: after two opens the first close leaves it standing.
  ++Progress.openCount;
  SetProgressRange(100);
  SetProgressPosition(0);
  return Progress.dialog;
}

BOOL CloseProgressDialog() {
  // Without the test, a close too many would wrap the WORD from 0 to 65535.
  if (Progress.openCount > 0) --Progress.openCount;
  if (DialogOpen() && Progress.openCount == 0) {
    DestroyWindow(Progress.dialog);
    FreeProcInstance(Progress.procedure);
    Progress.dialog = 0;
  }
  return TRUE;
}

BOOL SetProgressText(int id, LPCSTR format, ...) {
  if (!DialogOpen()) return FALSE;
  // The platform's formatting writes up to 1024 bytes; a status line holds 199 characters.
  char formatted[1024];
  va_list arguments;
  va_start(arguments, format);
  wvsprintf(formatted, format, arguments);
  va_end(arguments);
  char text[200];
  lstrcpyn(text, formatted, sizeof text);
  SetDlgItemText(Progress.dialog, id, text);
  return TRUE;
}

BOOL SetProgressRange(UINT count) { return SendToBar(PRO_SETRANGE, count); }
BOOL SetProgressPosition(UINT count) { return SendToBar(PRO_SETPOS, count); }
BOOL AdvanceProgress(UINT count) { return SendToBar(PRO_ADVANCE, count); }

BOOL PRODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // Clears the template's "Text" placeholders. The loop needs the four status line ids to be
      // consecutive.
      for (int line = STATUS_LINE_1; line <= STATUS_LINE_4; ++line) SetDlgItemText(dialog, line, "");
      PrepareDialog(dialog);
      return TRUE;
    // Cancel asks SetupWindow, which confirms; the dialog itself stays.
    case WM_COMMAND:
      // Posted, not sent, so this handler returns before SetupWindow acts on the request.
      if (wParam == IDCANCEL) PostMessage(SetupWindow, WM_COMMAND, IDM_EXITREQUEST, 0);
      return FALSE;
    default: return FALSE;
  }
}
