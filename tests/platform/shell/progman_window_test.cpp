// Program Manager's window starting its items.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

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

// The 32 by 32 pixels of the icon of the first group's item `index` on the screen.
std::vector<std::uint32_t> ItemIconPixels(const host::ProgramDriver& driver, int index) {
  POINT corner{index * 80 + 24, 20 + 4};  // the cells and the icon's place in one
  ClientToScreen(shell::ProgramManagerWindow(), &corner);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) pixels.push_back(driver.Screen().At(corner.x + x, corner.y + y));
  return pixels;
}

// An item whose program is one of the platform's own shows that program's icon, the help file
// the help viewer's; another program the icon of every program.
TEST_F(ProgmanWindow, AnItemOfThePlatformsOwnProgramShowsItsIcon) {
  WriteHostFile(Root() / "data/win16/c/APP/GUIDE.HLP", "# Guide\n");
  WriteHostFile(Root() / "data/win16/c/WINDOWS/PROGMAN.GRP",
                "active\tApp\n"
                "group\tApp\topen\n"
                "item\tApp\tC:\\APP\\APP.EXE\t\t0\n"
                "item\tApp Help\tC:\\APP\\GUIDE.HLP\t\t0\n"
                "item\tHelp\tWINHELP\t\t0\n"
                "item\tNotes\tC:\\APP\\NOTES.TXT\t\t0\n");
  host::ProgramDriver driver(RunProgramManager, "");
  const auto program = ItemIconPixels(driver, 0);
  EXPECT_NE(ItemIconPixels(driver, 1), program);
  EXPECT_EQ(ItemIconPixels(driver, 2), ItemIconPixels(driver, 1));
  EXPECT_EQ(ItemIconPixels(driver, 3), program);
}

// An item whose program, or whose icon file, is an installed program of the platform shows
// that program's own icon: the test program's two red pixels on a diagonal, the rest of it
// transparent; the first for an index it has no icon for. Each program is asked once while
// the window lasts: its icon stays when its file is gone.
TEST_F(ProgmanWindow, AnItemOfAnInstalledProgramShowsThatProgramsIcon) {
  std::filesystem::create_directories(Root() / "data/win16/c/APP");
  std::filesystem::copy_file(STARTED_PROGRAM, Root() / "data/win16/c/APP/APP.EXE");
  WriteHostFile(Root() / "data/win16/c/WINDOWS/PROGMAN.GRP",
                "active\tApp\n"
                "group\tApp\topen\n"
                "item\tApp\tC:\\APP\\APP.EXE\t\t0\n"
                "item\tFar\tC:\\APP\\APP.EXE\t\t7\n"
                "item\tNamed\tC:\\APP\\NOTES.TXT\tC:\\APP\\APP.EXE\t0\n"
                "item\tOther\tC:\\APP\\OTHER.EXE\t\t0\n");
  host::ProgramDriver driver(RunProgramManager, "");
  const std::vector<std::uint32_t> app = ItemIconPixels(driver, 0);
  const std::uint32_t background = app.back();
  constexpr std::uint32_t kRed = 0xFF0000;
  ASSERT_NE(background, kRed);
  std::vector<std::uint32_t> expected(32 * 32, background);
  expected[0] = kRed;
  expected[32 + 1] = kRed;
  EXPECT_EQ(app, expected);
  EXPECT_EQ(ItemIconPixels(driver, 1), expected);
  EXPECT_EQ(ItemIconPixels(driver, 2), expected);
  EXPECT_NE(ItemIconPixels(driver, 3), expected);
  EXPECT_NE(ItemIconPixels(driver, 3)[16 * 32 + 16], background) << "the icon of every program";

  std::filesystem::remove(Root() / "data/win16/c/APP/APP.EXE");
  InvalidateRect(shell::ProgramManagerWindow(), nullptr, TRUE);
  driver.RunFor(0);
  EXPECT_EQ(ItemIconPixels(driver, 0), expected);
}

// An item that cannot start says why, under its title, and Program Manager goes on.
TEST_F(ProgmanWindow, AnItemThatCannotStartSaysWhy) {
  WriteHostFile(Root() / "data/win16/c/APP/NOTES.TXT", "x");
  WriteHostFile(Root() / "data/win16/c/APP/SH.EXE", "#!/bin/sh\n");
  std::filesystem::permissions(Root() / "data/win16/c/APP/SH.EXE", std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  WriteHostFile(Root() / "data/win16/c/WINDOWS/PROGMAN.GRP",
                "active\tApp\n"
                "group\tApp\topen\n"
                "item\tGone\tC:\\APP\\GONE.HLP\t\t0\n"
                "item\tNotes\tC:\\APP\\NOTES.TXT\t\t0\n"
                "item\tShell\tC:\\APP\\SH.EXE -c true\t\t0\n");
  host::ProgramDriver driver(RunProgramManager, "");
  SetFocus(shell::ProgramManagerWindow());
  for (const auto& [title, said] :
       {std::pair{"Gone", "There is no file C:\\APP\\GONE.HLP."},
        {"Notes", "No program opens C:\\APP\\NOTES.TXT: none is associated with its extension."},
        {"Shell", "C:\\APP\\SH.EXE is no program that can be started here."}}) {
    driver.Key(VK_RETURN);
    const HWND box = FindWindow("#32770", title);
    ASSERT_NE(box, HWND(0)) << title;
    char text[128] = "";
    GetWindowText(GetDlgItem(box, MESSAGE_BOX_TEXT_ID), text, sizeof text);
    EXPECT_STREQ(text, said);
    driver.Key(VK_RETURN);
    EXPECT_FALSE(IsWindow(box));
    driver.Key(VK_RIGHT);
  }
  EXPECT_NE(shell::ProgramManagerWindow(), HWND(0));
}

}  // namespace
