// Program Manager's window starting its items.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/kernel/temporary_drives.h"
#include "process/program_driver.h"
#include "shell/progman.h"
#include "win16.h"

namespace {

int RunProgramManager(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (WinExec("PROGMAN", SW_SHOWNORMAL) < 32) return 1;
  MSG message;
  while (GetMessage(&message, 0, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return 0;
}

class ProgmanWindow : public TemporaryDrives {};

// An item whose command is a document is opened by the program associated with it, as the
// help file of an installation is by the help viewer.
TEST_F(ProgmanWindow, EnterOnADocumentItemOpensItWithItsProgram) {
  WriteHostFile(Root() / "data/win16/c/APP/GUIDE.HLP", "# Guide\n\nRead on.\n");
  WriteHostFile(Root() / "data/win16/c/WINDOWS/PROGMAN.GRP",
                "active\tApp\n"
                "group\tApp\topen\n"
                "item\tApp Help\tC:\\APP\\GUIDE.HLP\t\t0\n");
  host::ProgramDriver driver(RunProgramManager, "");
  ASSERT_NE(shell::ProgramManagerWindow(), HWND(0));
  EXPECT_EQ(FindWindow("HelpViewer", nullptr), HWND(0));
  SetFocus(shell::ProgramManagerWindow());
  driver.Key(VK_RETURN);
  const HWND viewer = FindWindow("HelpViewer", "GUIDE.HLP");
  ASSERT_NE(viewer, HWND(0));
  EXPECT_TRUE(IsWindowVisible(viewer));
}

}  // namespace
