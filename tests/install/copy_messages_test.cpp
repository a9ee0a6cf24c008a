// What the copy step says and sets on its own: the error texts by DOS code, the critical-error
// mode around a line's items, and a dialog that cannot be shown.
#include <gtest/gtest.h>

#include <string>

#include "install/copy_engine.h"
#include "install/copy_step.h"
#include "install/dos_services.h"
#include "install/install_ids.h"
#include "install/installer_dialogs.h"
#include "install/installer_globals.h"
#include "installer_fixture.h"
#include "kernel/disk_faults.h"
#include "win16.h"

namespace {

// Clicks the middle of the control: a client rectangle starts at 0,0, so half its right and bottom
// edges is the centre.
void Click(HWND dialog, int id, host::ProgramDriver& driver) {
  const HWND button = GetDlgItem(dialog, id);
  RECT rect;
  GetClientRect(button, &rect);
  driver.Click(button, rect.right / 2, rect.bottom / 2);
}

// The program procedure has a fixed signature, so a test hands it the code and path through these
// globals.
UINT ShownCode;
std::string ShownPath = "C:\\APP\\F.TXT";

// A program that shows the copy-error dialog for ShownCode and ShownPath and returns its answer.
int SHOWERROR(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  InstallerInstance = instance;
  // The dialog's answer becomes the program's exit code, which is how the tests read it: 2 for
  // Retry, 0 for Exit.
  return static_cast<int>(ShowCopyError(ShownCode, ShownPath.c_str()));
}

struct CodeText {
  UINT code;
  const char* text;
};

TEST(CopyErrorText, EachCodeShowsItsTextOrTheGeneralOne) {
  // Codes without a text of their own show the general one with their number, as 19 and 30 do,
  // while 32 and 65 share the network text.
  const CodeText cases[] = {
      {2, "File not found; unable to copy file"}, {3, "Path not found; unable to copy file"},
      {4, "Too many open files"},                 {5, "Access denied; unable to copy file"},
      {8, "Insufficient memory"},                 {15, "Disk drive invalid"},
      {19, "DOS Error #19"},                      {32, "Network error; unable to copy file"},
      {30, "DOS Error #30"},                      {65, "Network error; unable to copy file"},
  };
  for (const CodeText& expected : cases) {
    // Set before the driver is made, because the dialog is already up when the constructor
    // returns.
    ShownCode = expected.code;
    host::ProgramDriver driver(SHOWERROR, "");
    const HWND dialog = FindWindow("#32770", "File Copy Error");
    ASSERT_TRUE(dialog) << expected.code;
    char text[256];
    GetDlgItemText(dialog, ERROR_MESSAGE_TEXT, text, sizeof text);
    EXPECT_EQ(std::string(text), std::string(expected.text) + "\nC:\\APP\\F.TXT") << expected.code;
    driver.Key(VK_RETURN);
    EXPECT_EQ(driver.ExitCode(), 2) << "Enter is Retry";
  }
}

// The low-space advice and a long path still fit the message, cut at its end.
TEST(CopyErrorText, ALongMessageIsCutToWhatTheDialogHolds) {
  TempDrive current{'D'};
  kernel::SimulateVolume('D', kernel::HostVolumeFigures{512, 1, 1000});
  // The advice looks at the current drive, so D: has to be selected. Drives count from 0 for A:,
  // which makes D: 3.
  DosSelectDrive(3);
  ShownCode = COPY_WRITE_FAULT;
  ShownPath = std::string(300, 'P');
  host::ProgramDriver driver(SHOWERROR, "");
  const HWND dialog = FindWindow("#32770", "File Copy Error");
  ASSERT_TRUE(dialog);
  // Larger than the text the dialog holds, so the cut measured below is the dialog's and not this
  // buffer's.
  char text[512];
  GetDlgItemText(dialog, ERROR_MESSAGE_TEXT, text, sizeof text);
  const std::string shown = text;
  // The path alone has 300 characters, so the message must lose its end. The first line takes 33
  // with its line break, and the advice follows it ahead of the path, so both survive the cut.
  EXPECT_EQ(shown.size(), 199u);
  EXPECT_EQ(shown.substr(0, 33), "Write error; unable to copy file\n");
  EXPECT_NE(shown.find("Insufficient disk space"), std::string::npos);
  Click(dialog, ERROR_EXIT_BUTTON, driver);
  EXPECT_EQ(driver.ExitCode(), 0);
  kernel::ClearDiskFaults();
}

TEST(CopyStepDialogs, ADialogThatCannotBeShownIsNoAnswer) {
  EXPECT_EQ(RunDialog(99, 0, WSERRORDLG), DIALOG_NOT_SHOWN);
}

TEST(CopyStepEvents, CriticalErrorsFailFromTheBeginOfALineToItsEnd) {
  EXPECT_EQ(InstallerCopyEvent(COPY_BEGIN, 0, nullptr), 1u);
  // SetErrorMode returns the mode it replaces. Setting the value that is expected reads the mode
  // without changing it, so COPY_END still finds what COPY_BEGIN left.
  EXPECT_EQ(SetErrorMode(SEM_FAILCRITICALERRORS), SEM_FAILCRITICALERRORS);
  EXPECT_EQ(InstallerCopyEvent(COPY_END, 0, nullptr), 1u);
  EXPECT_EQ(SetErrorMode(0), 0u) << "the end sets the system's default";
}

TEST(CopyStepEvents, AnItemWhoseNameIsAWildcardIsPassedOver) {
  // Writable arrays, since the event procedure takes a non-const LPSTR. An answer of 0 drops the
  // item and 1 lets it be copied: *.* is dropped, while A*.* goes through.
  char all[] = "1:*.*";
  char some[] = "1:A*.*, \"the A files\"";
  EXPECT_EQ(InstallerCopyEvent(COPY_FILTER, 0, all), 0u);
  EXPECT_EQ(InstallerCopyEvent(COPY_FILTER, 1, some), 1u);
}

TEST_F(InstallerTest, TheInsertDiskDialogShowsTheDiskIcon) {
  // DATA.DAT is not put on disk 2, so the copy stops at the insert-disk dialog.
  WriteScript("[app.copy.appstuff]\n2:DATA.DAT, 0:\n");
  Start();
  Continue();
  const HWND disk = Shown(TEST_CAPTION);
  ASSERT_TRUE(GetDlgItem(disk, DISK_PATH_FIELD));
  EXPECT_NE(SendDlgItemMessage(disk, DISK_ICON, STM_GETICON, 0, 0), 0);
}

TEST_F(InstallerTest, TheProgressDialogsCancelAsksToLeaveAndYesEndsAsFailed) {
  WriteScript("[app.copy.appstuff]\n2:DATA.DAT, 0:\n");
  Start();
  Continue();
  // The insert-disk dialog is open too and has the same caption, so the progress dialog is told
  // apart by its bar among the top-level windows.
  HWND progress = 0;
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (GetDlgItem(window, PROGRESS_BAR)) progress = window;
  }
  ASSERT_TRUE(progress);
  // As its button does, while the insert-disk dialog waits.
  SendMessage(progress, WM_COMMAND, IDCANCEL, 0);
  Driver().RunFor(0);
  EXPECT_EQ(Answer(INSTALL_ERROR, IDYES),
            "Application installation is not yet complete.\nAre you sure you want to exit Install ?");
  EXPECT_EQ(ExitCode(), 0);
}

}  // namespace
