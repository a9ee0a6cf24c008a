/*
 * Checks how a process's arguments and the value of its backend variable become a ProcessOptions,
 * and how host paths become the command line a program sees. Most tests are tables run through
 * ReadProcessOptions, which reports bad input in the result's error text, empty when all is well.
 * The last tests call ProgramCommandLine directly, with drive D mapped to a temporary folder
 * first, since the translation depends on the drive mapping. Paths beginning with /no/such lie on
 * no mapped drive and so come through unchanged.
 */
#include "process/process_options.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "kernel/drives.h"

namespace host {
namespace {

// A null backendVariable stands for an unset variable. Flags count on either side of the program's
// own arguments, until "--" hands everything after it to the program: {"--", "--headless"} leaves
// the backend at Sdl and gives "--headless" as the command line.
TEST(ProcessOptions, FlagsEnvironmentAndTheProgramsOwnArguments) {
  struct Case {
    std::vector<std::string> arguments;
    const char* backendVariable;
    BackendChoice backend;
    bool exitWhenIdle;
    std::string snapshot;
    std::string commandLine;
  };
  // An option with a value takes the next argument with it: in the row with "--snapshot",
  // "out.png" becomes the snapshot path and "/no/such/x" alone is left for the command line.
  const Case cases[] = {
      {{}, nullptr, BackendChoice::Sdl, false, "", ""},
      {{"--headless", "/no/such/dir/a.mkl"}, nullptr, BackendChoice::Headless, false, "", "/no/such/dir/a.mkl"},
      {{"/no/such/dir/a.mkl", "--headless"}, "", BackendChoice::Headless, false, "", "/no/such/dir/a.mkl"},
      {{}, "headless", BackendChoice::Headless, false, "", ""},
      {{"--exit-when-idle"}, "sdl", BackendChoice::Sdl, true, "", ""},
      {{"--headless", "--exit-when-idle", "--snapshot", "out.png", "/no/such/x"}, nullptr, BackendChoice::Headless,
       true, "out.png", "/no/such/x"},
      {{"--", "--headless"}, nullptr, BackendChoice::Sdl, false, "", "--headless"},
      // Given whole, as WinExec gives it: a DOS path stays one, blanks and all, in Windows-1252.
      {{"--headless", "--command-line", "C:\\CLASS\\\xC3\xA9L\xC3\xA8VE.MKL  two"}, nullptr, BackendChoice::Headless,
       false, "", "C:\\CLASS\\\xE9L\xE8VE.MKL  two"},
  };
  for (const Case& c : cases) {
    const ProcessOptions options = ReadProcessOptions(c.arguments, c.backendVariable);
    const std::string label = testing::PrintToString(c.arguments);
    EXPECT_EQ(options.error, "") << label;
    EXPECT_EQ(options.backend, c.backend) << label;
    EXPECT_EQ(options.exitWhenIdle, c.exitWhenIdle) << label;
    EXPECT_EQ(options.snapshotPath, c.snapshot) << label;
    // In the last row the UTF-8 pair C3 A9 must arrive as the single byte E9, and C3 A8 as E8,
    // with both blanks before "two" kept.
    EXPECT_EQ(options.commandLine, c.commandLine) << label;
  }
}

// --help and --version are never a file name, and after "--" they are the program's.
TEST(ProcessOptions, HelpAndVersionAreTheProcesssOwnBeforeTheSeparatorOnly) {
  struct Case {
    std::vector<std::string> arguments;
    ProcessAction action;
    std::string commandLine;
  };
  // Asking for the version does not stop the reading: the path before it still lands in the
  // command line. Just the first "--" is taken away, so {"--", "--version", "--"} gives "--version
  // --", joined by a blank.
  const Case cases[] = {
      {{"--help"}, ProcessAction::ShowUsage, ""},
      {{"/no/such/a.mkl", "--version"}, ProcessAction::ShowVersion, "/no/such/a.mkl"},
      {{"--", "--help"}, ProcessAction::Run, "--help"},
      {{"--", "--version", "--"}, ProcessAction::Run, "--version --"},
      {{"--export-desktop", "/tmp/x"}, ProcessAction::ExportDesktop, ""},
  };
  for (const Case& c : cases) {
    const ProcessOptions options = ReadProcessOptions(c.arguments, nullptr);
    const std::string label = testing::PrintToString(c.arguments);
    EXPECT_EQ(options.action, c.action) << label;
    EXPECT_EQ(options.commandLine, c.commandLine) << label;
  }
  const std::string usage = ProcessUsage("markolet");
  for (const char* option : {"Usage: markolet", "--headless", "--snapshot", "--help", "--version", "ARGUMENT"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

TEST(ProcessOptions, ArgumentsThatCannotBeUsedAreReported) {
  struct Case {
    std::vector<std::string> arguments;
    const char* backendVariable;
    std::string mentions;
  };
  // The text expected is what the user has to change. A snapshot without a headless run names the
  // missing "--headless", and "--command-line" already gives the whole line, so a further "B.MKL"
  // is an error.
  const Case cases[] = {
      {{}, "opengl", "WIN16_BACKEND"},
      {{"--headless", "--snapshot"}, nullptr, "--snapshot"},
      {{"--snapshot", "out.png"}, nullptr, "--headless"},
      {{"--command-line"}, nullptr, "--command-line"},
      {{"--export-desktop"}, nullptr, "--export-desktop"},
      {{"--command-line", "A.MKL", "B.MKL"}, nullptr, "--command-line"},
  };
  for (const Case& c : cases) {
    const ProcessOptions options = ReadProcessOptions(c.arguments, c.backendVariable);
    // No row's text is empty, so an empty error, meaning the arguments were accepted, fails here.
    EXPECT_NE(options.error.find(c.mentions), std::string::npos) << options.error;
  }
}

TEST(ProcessOptions, ShowGivesTheShowState) {
  // Without the option the state is 1, SW_SHOWNORMAL.
  EXPECT_EQ(ReadProcessOptions(std::vector<std::string>{}, nullptr).show, 1);
  const ProcessOptions minimised = ReadProcessOptions(std::vector<std::string>{"--show", "2", "A.MKL"}, nullptr);
  EXPECT_EQ(minimised.show, 2);
  EXPECT_EQ(minimised.commandLine, "A.MKL");
  // "10" and "-1" are numbers outside the accepted range; "x" and the empty string are no numbers.
  // Each must be refused with an error that names the option.
  for (const char* bad : {"10", "-1", "x", ""})
    EXPECT_NE(ReadProcessOptions(std::vector<std::string>{"--show", bad}, nullptr).error.find("--show"), std::string::npos)
        << bad;
  EXPECT_NE(ReadProcessOptions(std::vector<std::string>{"--show"}, nullptr).error.find("--show"), std::string::npos);
}

// --program names one of the platform's own programs, which takes the command line given.
TEST(ProcessOptions, ProgramNamesThePlatformsProgramToRun) {
  const std::vector<std::string> arguments{"--program", "winhelp", "--command-line", "C:\\M\\M.HLP"};
  const ProcessOptions options = ReadProcessOptions(arguments, nullptr);
  EXPECT_EQ(options.error, "");
  EXPECT_EQ(options.action, ProcessAction::Run);
  // The name is kept as typed, without a change of case.
  EXPECT_EQ(options.platformProgram, "winhelp");
  EXPECT_EQ(options.commandLine, "C:\\M\\M.HLP");
  // After the separator the option belongs to the program, so no platform program is chosen.
  EXPECT_EQ(ReadProcessOptions(std::vector<std::string>{"--", "--program", "x"}, nullptr).platformProgram, "");
  EXPECT_NE(ReadProcessOptions(std::vector<std::string>{"--program"}, nullptr).error.find("--program"), std::string::npos);
  EXPECT_NE(ProcessUsage("markolet").find("--program NAME"), std::string::npos);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// Gives each test a folder that serves as the root of drive D. The process id in its name keeps
// runs at the same time apart.
class ProgramCommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "sub");
    std::ofstream(folder_ / "class.mkl").put('x');
    // Too long for a DOS name and with a blank in it, so it needs a short alias, ALGEBR~1.MKL.
    std::ofstream(folder_ / "Algebra 2024.mkl").put('x');
    kernel::MapDrive('D', folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("host_command_line_" + std::to_string(getpid()));
};

TEST_F(ProgramCommandLineTest, HostPathsAreGivenInTheirDosForm) {
  struct Case {
    std::vector<std::string> arguments;
    std::string commandLine;
  };
  const std::string folder = folder_.string();
  // A file need not exist to be translated: new.mkl and sub/b.mkl are never created, yet their
  // folders are on D. Each argument is translated by itself and the results are joined by a blank,
  // so a foreign path and a mapped one can stand side by side.
  const Case cases[] = {
      {{folder + "/class.mkl"}, "D:\\CLASS.MKL"},
      {{folder + "/Algebra 2024.mkl"}, "D:\\ALGEBR~1.MKL"},
      {{folder + "/new.mkl"}, "D:\\NEW.MKL"},
      {{folder + "/sub"}, "D:\\SUB"},
      {{"/no/such/folder/a.mkl"}, "/no/such/folder/a.mkl"},
      {{"/no/such/x", folder + "/sub/b.mkl"}, "/no/such/x D:\\SUB\\B.MKL"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramCommandLine(c.arguments), c.commandLine) << c.arguments[0];
}

}  // namespace
}  // namespace host
