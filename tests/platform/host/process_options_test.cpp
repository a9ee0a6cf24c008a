/*
 * Runs tables of command lines, each with a value for the backend variable, through the option
 * reader. The first table expects no error and compares the resulting fields; the second expects
 * an error that names what is at fault.
 */
#include "host/process_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

TEST(ProcessOptions, FlagsEnvironmentAndTheProgramsOwnArguments) {
  struct Case {
    std::vector<std::string> arguments;
    // Null stands for a variable that is not set.
    const char* backendVariable;
    BackendChoice backend;
    bool exitWhenIdle;
    std::string snapshot;
    std::string commandLine;
  };
  // Flags count before or after the program's own argument, and the variable decides when no flag
  // does. A lone -- ends the flags: in the last row --headless goes to the program, and the
  // backend stays Sdl.
  const Case cases[] = {
      {{}, nullptr, BackendChoice::Sdl, false, "", ""},
      {{"--headless", "/no/such/dir/a.mkl"}, nullptr, BackendChoice::Headless, false, "", "/no/such/dir/a.mkl"},
      {{"/no/such/dir/a.mkl", "--headless"}, "", BackendChoice::Headless, false, "", "/no/such/dir/a.mkl"},
      {{}, "headless", BackendChoice::Headless, false, "", ""},
      {{"--exit-when-idle"}, "sdl", BackendChoice::Sdl, true, "", ""},
      {{"--headless", "--exit-when-idle", "--snapshot", "out.png", "/no/such/x"}, nullptr, BackendChoice::Headless,
       true, "out.png", "/no/such/x"},
      {{"--", "--headless"}, nullptr, BackendChoice::Sdl, false, "", "--headless"},
  };
  for (const Case& c : cases) {
    const ProcessOptions options = ReadProcessOptions(c.arguments, c.backendVariable);
    // The checks share their lines between all cases, so the label tells which one failed.
    const std::string label = testing::PrintToString(c.arguments);
    EXPECT_EQ(options.error, "") << label;
    EXPECT_EQ(options.backend, c.backend) << label;
    EXPECT_EQ(options.exitWhenIdle, c.exitWhenIdle) << label;
    EXPECT_EQ(options.snapshotPath, c.snapshot) << label;
    EXPECT_EQ(options.commandLine, c.commandLine) << label;
  }
}

TEST(ProcessOptions, ArgumentsThatCannotBeUsedAreReported) {
  struct Case {
    std::vector<std::string> arguments;
    const char* backendVariable;
    std::string mentions;
  };
  // An unknown backend, a snapshot flag with no file after it, and a snapshot asked for without
  // headless mode.
  const Case cases[] = {
      {{}, "opengl", "WIN16_BACKEND"},
      {{"--headless", "--snapshot"}, nullptr, "--snapshot"},
      {{"--snapshot", "out.png"}, nullptr, "--headless"},
  };
  for (const Case& c : cases) {
    const ProcessOptions options = ReadProcessOptions(c.arguments, c.backendVariable);
    // Looks for a fragment, so the rest of the wording is free to change.
    EXPECT_NE(options.error.find(c.mentions), std::string::npos) << options.error;
  }
}

}  // namespace
}  // namespace host
