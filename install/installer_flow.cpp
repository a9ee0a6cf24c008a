/*
 * Drives an installation from start-up to the completion message. WinMain enters the distribution
 * folder, lets InitInstaller load the script and create the windows, and repeats the install
 * dialog until CheckDiskSpace accepts the destination. Then it opens the progress dialog, copies
 * the files and builds the program groups, stopping at the first of the opening and copying steps
 * that fails. A confirmed exit request reaches APPWNDPROC, which destroys SetupWindow and so posts
 * the quit message.
 */
#include "install/installer_flow.h"

#include "install/copy_step.h"
#include "install/dde_window.h"
#include "install/dos_services.h"
#include "install/install_ids.h"
#include "install/installer_dialogs.h"
#include "install/installer_globals.h"
#include "install/installer_texts.h"
#include "install/progman_step.h"
#include "install/progress_dialog.h"
#include "install/setup_script.h"

namespace {

constexpr UINT SETUP_WINDOW_CLASS_STYLE = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_BYTEALIGNCLIENT;
const LPCSTR SETUP_WINDOW_CLASS = MAKEINTATOM(1);

// The folder named on the command line, when there is one, is where the distribution is.
void EnterDistributionFolder(LPSTR commandLine) {
  if (commandLine == nullptr) return;
  int end = lstrlen(commandLine);
  while (end > 0 && commandLine[end - 1] == ' ') commandLine[--end] = '\0';
  // Has to happen before InitInstaller, which takes the current directory as SourceDir.
  if (end > 0) DosChangeDir(commandLine);
}

BOOL RegisterSetupWindowClass(HINSTANCE previous) {
  // Window classes are shared between the instances of a 16-bit program, so the first one has
  // registered it already.
  if (previous != 0) return TRUE;
  WNDCLASS windowClass;
  windowClass.style = SETUP_WINDOW_CLASS_STYLE;
  windowClass.lpfnWndProc = APPWNDPROC;
  windowClass.hInstance = InstallerInstance;
  windowClass.hCursor = LoadCursor(0, IDC_ARROW);
  windowClass.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  windowClass.lpszClassName = SETUP_WINDOW_CLASS;
  return RegisterClass(&windowClass) != 0;
}

BOOL ScreenIsMonochrome() {
  const HDC screen = GetDC(0);
  const BOOL monochrome = GetDeviceCaps(screen, NUMCOLORS) == 2;
  ReleaseDC(0, screen);
  return monochrome;
}

// The drive DestDir names, 1 for A: and on; 0 (no drive) unless it begins with a letter and ':'.
UINT DestinationDrive() {
  // Clearing bit 0x20 folds the letter to upper case, so c: and C: both give 3.
  const char letter = static_cast<char>(DestDir[0] & ~0x20);
  return letter >= 'A' && letter <= 'Z' && DestDir[1] == ':' ? static_cast<UINT>(letter - 'A' + 1) : 0;
}

}  // namespace

BOOL InitInstaller(HINSTANCE instance, HINSTANCE previous) {
  InstallerInstance = instance;
  ShowWaitCursor();
  OFSTRUCT found;
  char scriptName[TEXT_SCRATCH_SIZE];
  // OF_EXIST only tests for the file, but also fills in its full path, which is what gets loaded
  // below.
  if (OpenFile(LoadText(TEXT_SCRIPT_NAME, scriptName), &found, OF_EXIST) == HFILE_ERROR) {
    ShowArrowCursor();
    SetupMessage(TEXT_NO_SCRIPT, MB_ICONEXCLAMATION | MB_OK);
    return FALSE;
  }
  // Asks Windows to compact global memory as far as it can before the script is loaded.
  GlobalCompact(static_cast<DWORD>(-1));
  const SetupScript script = LoadSetupScript(found.szPathName);
  // The arrow is restored before the result is tested, so the message box does not appear under
  // the wait cursor.
  ShowArrowCursor();
  if (script == nullptr) {
    SetupMessage(TEXT_NO_MEMORY, MB_ICONEXCLAMATION | MB_OK);
    return FALSE;
  }
  Monochrome = ScreenIsMonochrome();
  if (!RegisterSetupWindowClass(previous)) return FALSE;
  // Created without WS_VISIBLE and with no size, as it serves only as owner and message target.
  SetupWindow = CreateWindow(SETUP_WINDOW_CLASS, "", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0, 0, InstallerInstance, nullptr);
  if (SetupWindow == 0) return FALSE;
  if (!RegisterStatusLineClass(previous) || !RegisterProgressBarClass(previous) || CreateDdeWindow(previous) == 0)
    return FALSE;
  DosGetCurrentDir(SourceDir, DIRECTORY_SIZE);
  return TRUE;
}

BOOL CheckDiskSpace() {
  char minimum[SCRIPT_TEXT_SIZE];
  ResolveScriptReference(LoadText(TEXT_SPACE_REFERENCE), minimum);
  const UINT drive = DestinationDrive();
  // To DOS, drive 0 means the current drive. A destination without a drive letter is therefore
  // refused here instead of being measured on the wrong disk.
  const LONG free = drive == 0 ? -1 : DosFreeSpace(drive);
  return free != -1 && free >= static_cast<LONG>(ParseScriptNumber(minimum));
}

LRESULT APPWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      PostQuitMessage(0);
      break;
    case WM_COMMAND:
      if (wParam == IDM_EXITREQUEST && ConfirmBox(TEXT_CONFIRM_EXIT)) {
        CloseProgressDialog();
        // Sends WM_DESTROY back to this procedure, which posts the quit message.
        DestroyWindow(SetupWindow);
      }
      return 0;
    default: break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int) {
  EnterDistributionFolder(commandLine);
  if (!InitInstaller(instance, previous)) return 0;
  for (;;) {
    const int answer = RunDialog(INSTALL_DIALOG, SetupWindow, WSINSTALLDLG);
    // A dialog that never showed is no answer: the installation ends as failed.
    if (answer == DIALOG_NOT_SHOWN) return 0;
    // The user confirmed leaving, which returns 1 like a completed installation; 0 is kept for
    // failures.
    if (answer == 0) {
      DestroyWindow(SetupWindow);
      return 1;
    }
    if (CheckDiskSpace()) break;
    // After the message the loop shows the install dialog again, so another destination can be
    // chosen.
    ErrorBox(TEXT_NO_DESTINATION_SPACE);
  }
  if (OpenProgressDialog(SetupWindow, PROGRESS_DIALOG) == 0) return 0;
  // The section name gets its own buffer because dialogs shown during the copy overwrite
  // TextScratch.
  char copyList[TEXT_SCRATCH_SIZE];
  // If the copy fails or is left early, no program groups are built and no completion message
  // appears.
  if (!CopyAppFiles(LoadText(TEXT_COPY_LIST_SECTION, copyList))) return 0;
  BuildProgmanGroups(SetupWindow);
  SetupMessage(TEXT_COMPLETE, MB_OK);
  return 1;
}
