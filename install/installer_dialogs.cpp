/*
 * Shows the installer's modal dialogs and turns the user's choices into small result numbers.
 * RunDialog runs a template with one of the dialog procedures, which calls PrepareDialog when it
 * starts and hands its answer back through EndDialog. Other inputs and outputs travel in globals:
 * the prompt and error variables must be filled before their dialog is run, and DestDir or
 * SourceDir is set on OK.
 */
#include "install/installer_dialogs.h"

#include "install/install_ids.h"
#include "install/installer_texts.h"
#include "install/setup_script.h"

char DiskPromptId;
// Points at the caller's buffer, which must stay valid while the dialog runs and hold
// DIRECTORY_SIZE characters.
LPSTR DiskPromptPath;
char ErrorDialogText[200];

int RunDialog(int templateNumber, HWND owner, DialogProc procedure) {
  // The instance thunk must live as long as the dialog, so it is freed only after DialogBox
  // returns.
  const DialogProc instance = MakeProcInstance(procedure, InstallerInstance);
  if (instance == nullptr) return DIALOG_NOT_SHOWN;
  const int result = DialogBox(InstallerInstance, MAKEINTRESOURCE(templateNumber), owner, instance);
  FreeProcInstance(instance);
  return result < 0 ? DIALOG_NOT_SHOWN : result;
}

void ResolveWindowTexts(HWND window) {
  // TextScratch is shared by all levels of the recursion. That works because each level has
  // finished with it before going on to its children.
  GetWindowText(window, TextScratch, TEXT_SCRATCH_SIZE);
  if (TextScratch[0] != '\0' && ResolveScriptReference(TextScratch, TextScratch, TEXT_SCRATCH_SIZE))
    SetWindowText(window, TextScratch);
  for (HWND child = GetWindow(window, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT))
    ResolveWindowTexts(child);
}

void PrepareDialog(HWND dialog) {
  RECT frame;
  GetWindowRect(dialog, &frame);
  const short width = static_cast<short>(frame.right - frame.left);
  const short height = static_cast<short>(frame.bottom - frame.top);
  const short x = static_cast<short>((GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  // On a screen 480 high, a dialog 180 high gets y = (480 - 180) / 3 = 100.
  const short y = static_cast<short>((GetSystemMetrics(SM_CYSCREEN) - height) / 3);
  SetWindowPos(dialog, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  ResolveWindowTexts(dialog);
  // DialogBox disables the owner window while the dialog runs; this enables it again.
  if (SetupWindow != 0 && GetParent(dialog) == SetupWindow) EnableWindow(SetupWindow, TRUE);
}

BOOL WSINSTALLDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      PrepareDialog(dialog);
      char destination[SCRIPT_TEXT_SIZE];
      ResolveScriptReference(LoadText(TEXT_DEFAULT_DIRECTORY_REFERENCE), destination);
      // Filled in after PrepareDialog, so the text pass does not touch the destination.
      SetDlgItemText(dialog, DESTINATION_FIELD, destination);
      const HWND field = GetDlgItem(dialog, DESTINATION_FIELD);
      SetFocus(field);
      const int end = GetWindowTextLength(field);
      // Equal start and end select nothing and put the caret behind the last character.
      SendMessage(field, EM_SETSEL, 0, MAKELONG(end, end));
      // FALSE tells Windows to keep the focus set above instead of choosing a control itself.
      return FALSE;
    }
    case WM_COMMAND:
      if (wParam == IDOK) {
        GetDlgItemText(dialog, DESTINATION_FIELD, DestDir, DIRECTORY_SIZE);
        EndDialog(dialog, 1);
      } else if (wParam == IDCANCEL && ConfirmBox(TEXT_CONFIRM_EXIT)) {
        EndDialog(dialog, 0);
      }
      return TRUE;
    // The Task List is not called up while the destination is chosen.
    case WM_SYSCOMMAND: return (wParam & 0xFFF0) == SC_TASKLIST;
    default: return FALSE;
  }
}

BOOL WSDISKDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      // The script lookup takes a string key, so the single id character is given a NUL.
      const char key[2] = {DiskPromptId, '\0'};
      char entry[SCRIPT_TEXT_SIZE];
      char label[SCRIPT_TEXT_SIZE];
      GetScriptValue(nullptr, LoadText(TEXT_DISKS_SECTION), key, entry);
      GetScriptField(entry, 2, label);
      SetDlgItemText(dialog, DISK_LABEL_TEXT, label);
      SetDlgItemText(dialog, DISK_PATH_FIELD, DiskPromptPath);
      // Runs after the label and path are set, so that script references in them are resolved as
      // well.
      PrepareDialog(dialog);
      MessageBeep(0);
      return TRUE;
    }
    case WM_COMMAND:
      if (wParam == IDOK) {
        GetDlgItemText(dialog, DISK_PATH_FIELD, DiskPromptPath, DIRECTORY_SIZE);
        // The copy fits because GetDlgItemText cut the path to DIRECTORY_SIZE, the size of
        // SourceDir.
        lstrcpy(SourceDir, DiskPromptPath);
        EndDialog(dialog, 2);
      } else if (wParam == IDCANCEL) {
        EndDialog(dialog, 1);
      }
      return TRUE;
    default: return FALSE;
  }
}

BOOL WSERRORDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // Set before PrepareDialog, whose text pass therefore covers the message too.
      SetDlgItemText(dialog, ERROR_MESSAGE_TEXT, ErrorDialogText);
      PrepareDialog(dialog);
      return TRUE;
    // Only the three buttons end it: Escape and Close do nothing.
    case WM_COMMAND:
      switch (wParam) {
        case ERROR_EXIT_BUTTON: EndDialog(dialog, 0); break;
        case ERROR_RETRY_BUTTON: EndDialog(dialog, 2); break;
        case ERROR_IGNORE_BUTTON: EndDialog(dialog, 1); break;
        default: break;
      }
      return TRUE;
    default: return FALSE;
  }
}
