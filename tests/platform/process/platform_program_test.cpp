#include "process/platform_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kernel/drives.h"
#include "process/program_driver.h"
#include "win16.h"

namespace host {
namespace {

int RunHelpViewer(HINSTANCE, HINSTANCE, LPSTR commandLine, int show) {
  return RunPlatformProgram("WINHELP", commandLine, show);
}

class PlatformProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "GUIDE.HLP") << "# Guide\n\nRead on.\n";
    kernel::MapDrive('H', folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("platform_program_" + std::to_string(getpid()));
};

// The program ends when its last window closes, not before.
TEST_F(PlatformProgram, RunsUntilItsLastWindowCloses) {
  ProgramDriver driver(RunHelpViewer, "H:\\GUIDE.HLP");
  const HWND viewer = FindWindow("HelpViewer", "GUIDE.HLP");
  ASSERT_NE(viewer, HWND(0));
  driver.Key('S', {.alt = true});  // the search dialog: a second window of the program
  const HWND search = FindWindow("#32770", "Search");
  ASSERT_NE(search, HWND(0));
  driver.Key(VK_ESCAPE);
  EXPECT_FALSE(IsWindow(search));
  EXPECT_FALSE(driver.Finished());
  driver.CloseHostWindow(viewer);
  EXPECT_TRUE(driver.Finished());
  EXPECT_EQ(driver.ExitCode(), 0);
}

// A file that cannot be shown is said; once the message is closed nothing is left to run.
TEST_F(PlatformProgram, EndsAfterTheViewersMessageWhenNothingCanBeShown) {
  ProgramDriver driver(RunHelpViewer, "H:\\NONE.HLP");
  ASSERT_NE(FindWindow("#32770", "Help"), HWND(0));
  EXPECT_FALSE(driver.Finished());
  driver.Key(VK_RETURN);
  EXPECT_TRUE(driver.Finished());
  EXPECT_EQ(driver.ExitCode(), 0);
}

}  // namespace
}  // namespace host
