/*
 * Runs the installer's copy step: the lines of a script section go one by one to the copy engine,
 * whose events come back through InstallerCopyEvent and are answered with progress, dialogs or a
 * stop. The dialogs take their input from shared variables, which are filled before RunDialog.
 */
#include "install/copy_step.h"

#include "install/copy_engine.h"
#include "install/dos_services.h"
#include "install/install_ids.h"
#include "install/installer_dialogs.h"
#include "install/installer_texts.h"
#include "install/progress_dialog.h"
#include "install/setup_script.h"

namespace {

constexpr UINT FIELD_SIZE = 128;
constexpr UINT ITEM_FIELD_SIZE = 80;
constexpr LONG LOW_SPACE = 50000;

// A "#section" line counts as that section's lines, another line as one item: a section of 5 lines
// and one plain file give 6.
UINT CountItems(ScriptLine line) {
  UINT total = 0;
  for (; line != nullptr; line = NextScriptLine(line)) {
    char source[FIELD_SIZE];
    GetScriptField(line, 1, source, sizeof source);
    total += source[0] == '#' ? CountScriptLines(FindScriptSection(nullptr, source + 1)) : 1;
  }
  return total;
}

// Appends as much of `text` as the message holds.
void Append(LPSTR message, LPCSTR text) {
  // lstrcpyn's limit includes the NUL, so the space left is the full size less the present length.
  // `message` must be ErrorDialogText, whose size sets that limit.
  const int length = lstrlen(message);
  lstrcpyn(message + length, text, static_cast<int>(sizeof ErrorDialogText) - length);
}

// The text of a DOS error code, a line end, the low-space advice for a write error on a nearly
// full current drive, and the path, cut to what the error dialog's text holds.
void FormatCopyError(UINT code, LPCSTR path) {
  LPSTR message = ErrorDialogText;
  if (LoadString(InstallerInstance, TEXT_DOS_ERROR + code, message, sizeof ErrorDialogText) == 0) {
    if (code <= LAST_DOS_ERROR_CODE)
      wsprintf(message, LoadText(TEXT_DOS_ERROR), code);
    else
      LoadText(TEXT_NETWORK_ERROR, message);
  }
  Append(message, "\n");
  if (code == COPY_WRITE_FAULT && DosFreeSpace(0) < LOW_SPACE) Append(message, LoadText(TEXT_LOW_DISK_SPACE));
  Append(message, path);
}

}  // namespace

BOOL CopyAppFiles(LPCSTR sectionName) {
  const ScriptLine first = FindScriptSection(nullptr, sectionName);
  if (first == nullptr) return FALSE;
  SetProgressText(STATUS_LINE_1, LoadText(TEXT_COPYING_FILES));
  SetProgressRange(CountItems(first));
  for (ScriptLine line = first; line != nullptr; line = NextScriptLine(line)) {
    char source[FIELD_SIZE];
    char destination[FIELD_SIZE];
    GetScriptField(line, 1, source, sizeof source);
    GetScriptField(line, 2, destination, sizeof destination);
    // An item skipped after an error still leaves COPY_OK; a stop or a quit gives another code and
    // ends the whole step.
    if (CopyFileSpec(source, destination, InstallerCopyEvent) != COPY_OK) return FALSE;
  }
  return TRUE;
}

UINT InstallerCopyEvent(UINT kind, UINT value, LPSTR text) {
  switch (kind) {
    case COPY_ERROR: return ShowCopyError(value, text);
    case COPY_PROGRESS: {
      char description[ITEM_FIELD_SIZE];
      if (value == 0 && GetScriptField(text, 2, description, sizeof description)) {
        char format[TEXT_SCRATCH_SIZE];
        SetProgressText(STATUS_LINE_2, LoadText(TEXT_COPYING, format), static_cast<LPCSTR>(description));
      }
      // The bar moves after an item, also after one the user skipped. Items refused by COPY_FILTER
      // send no progress event and do not move it.
      if (value == 100) AdvanceProgress(1);
      return PumpCopyMessages() ? COPY_ANSWER_GO_ON : COPY_ANSWER_STOP;
    }
    case COPY_NEEDDISK: return AskForDisk(value, text);
    case COPY_FILTER: {
      char fileSpec[ITEM_FIELD_SIZE];
      GetScriptField(text, 1, fileSpec, sizeof fileSpec);
      // "*.drv" is passed over, while "app*.exe" is copied.
      return FileNamePart(fileSpec)[0] == '*' ? 0 : 1;
    }
    // Between the two, a drive that is not ready makes the call fail instead of asking.
    case COPY_BEGIN: SetErrorMode(SEM_FAILCRITICALERRORS); return 1;
    case COPY_END: SetErrorMode(0); return 1;
    default: return 1;
  }
}

UINT ShowCopyError(UINT code, LPCSTR path) {
  char shownPath[FIELD_SIZE];
  lstrcpyn(shownPath, path, sizeof shownPath);
  FormatCopyError(code, shownPath);
  const int answer = RunDialog(COPY_ERROR_DIALOG, GetActiveWindow(), WSERRORDLG);
  // The dialog's result is itself the engine's answer: 0 stop, 1 skip, 2 retry. Without a dialog
  // nobody can choose, so the copy stops.
  return answer == DIALOG_NOT_SHOWN ? COPY_ANSWER_STOP : static_cast<UINT>(answer);
}

UINT AskForDisk(UINT id, LPSTR directory) {
  DiskPromptId = static_cast<char>(id);
  // This is the engine's own PATH_SIZE buffer, not a copy: on a retry the engine appends the file
  // name to the directory it then holds.
  DiskPromptPath = directory;
  const int answer = RunDialog(DISK_DIALOG, GetActiveWindow(), WSDISKDLG);
  return answer == DIALOG_NOT_SHOWN ? COPY_ANSWER_STOP : static_cast<UINT>(answer);
}

// Handles what is waiting and returns without blocking, so that windows respond between items.
// FALSE makes the engine end the line.
BOOL PumpCopyMessages() {
  BOOL quit = FALSE;
  MSG message;
  while (PeekMessage(&message, 0, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quit = TRUE;
    } else if (message.message == WM_KEYDOWN && message.wParam == VK_F3) {
      // Posted, not sent: this same loop then dispatches the exit request.
      PostMessage(SetupWindow, WM_COMMAND, IDM_EXITREQUEST, 0);
    } else {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
  }
  return !quit;
}
