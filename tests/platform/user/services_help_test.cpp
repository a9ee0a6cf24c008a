/*
 * Checks how help files are shown, refused and closed. A test fills the global helpRequest, starts
 * OpenHelp under the driver, then reads the result and looks for the viewer or an error box. The
 * request must be complete before the driver is constructed, since that runs the program. Drive H
 * is a temporary directory made for each test and removed afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kernel/drives.h"
#include "platform/shell/help_program.h"
#include "process/program_driver.h"
#include "shell/shell.h"
#include "user/message_box.h"
#include "user/user.h"

namespace {

std::string TextOf(HWND window) {
  char text[512] = "";
  GetWindowText(window, text, sizeof text);
  return text;
}

class ServicesHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The request is global, so a file or command set by an earlier test would otherwise carry
    // over.
    helpRequest = HelpRequest{};
    directory_ = std::filesystem::temp_directory_path() /
                 ("services_help_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory_);
    kernel::MapDrive('H', directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  void Write(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the bytes as given, and the temporary stream closes the file before the
    // statement ends.
    std::ofstream(directory_ / name, std::ios::binary) << bytes;
  }

  std::filesystem::path directory_;
};

TEST_F(ServicesHelp, QuitWithoutOpenHelpDoesNothing) {
  EXPECT_TRUE(WinHelp(0, "Markolet.hlp", HELP_QUIT, 0));
  EXPECT_EQ(FindWindow("HelpViewer", nullptr), nullptr);
}

TEST_F(ServicesHelp, AMissingFileIsReportedNamingIt) {
  helpRequest.file = "H:\\MARKOLET.HLP";
  host::ProgramDriver driver(OpenHelp, "");
  const HWND box = FindWindow("#32770", "Help");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(TextOf(GetDlgItem(box, MESSAGE_BOX_TEXT_ID)).find("H:\\MARKOLET.HLP"), std::string::npos);
  // OpenHelp waits for the box to be answered, so the result is read only after this key.
  driver.Key(VK_RETURN);
  EXPECT_EQ(helpRequest.result, FALSE);
  EXPECT_EQ(FindWindow("HelpViewer", nullptr), nullptr);
}

TEST_F(ServicesHelp, AHelpFileIsShownUntilHelpQuits) {
  Write("GUIDE.HLP", "# Grades\n<!-- context: 10 -->\nare weighted.\n");
  helpRequest.file = "H:\\GUIDE.HLP";
  host::ProgramDriver driver(OpenHelp, "");
  // Already TRUE with the viewer still open: success does not wait for the user to close it.
  EXPECT_EQ(helpRequest.result, TRUE);
  const HWND viewer = FindWindow("HelpViewer", nullptr);
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(TextOf(viewer), "GUIDE.HLP");
  EXPECT_TRUE(IsWindowVisible(viewer));

  EXPECT_TRUE(WinHelp(0, "H:\\GUIDE.HLP", HELP_QUIT, 0));
  // Nothing is pumped in between, so the viewer must be gone when WinHelp returns.
  EXPECT_FALSE(IsWindow(viewer));
}

TEST_F(ServicesHelp, AFileInAnotherFormatIsRefusedSayingSo) {
  // The explicit length keeps the zero bytes; without it the string would end after three.
  Write("BINARY.HLP", std::string("?_\x03\x00\x10\x00\x00\x00", 8));
  helpRequest.file = "H:\\BINARY.HLP";
  host::ProgramDriver driver(OpenHelp, "");
  const HWND box = FindWindow("#32770", "Help");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(TextOf(GetDlgItem(box, MESSAGE_BOX_TEXT_ID)).find("not a text file"), std::string::npos);
  driver.Key(VK_RETURN);
  EXPECT_EQ(helpRequest.result, FALSE);
  EXPECT_EQ(FindWindow("HelpViewer", nullptr), nullptr);
}

TEST_F(ServicesHelp, HowToUseHelpNeedsNoFile) {
  // Names a file that does not exist, so any attempt to open it would bring up the error box.
  helpRequest.file = "H:\\MARKOLET.HLP";
  helpRequest.command = HELP_HELPONHELP;
  host::ProgramDriver driver(OpenHelp, "");
  EXPECT_EQ(helpRequest.result, TRUE);
  EXPECT_NE(FindWindow("HelpViewer", "How to Use Help"), nullptr);
  EXPECT_EQ(FindWindow("#32770", nullptr), nullptr) << "no complaint about the missing file";
}

}  // namespace
