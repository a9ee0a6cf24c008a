/*
 * Checks what a program learns about its surroundings: the environment block, the Windows
 * directories and the version. Host variables are translated on the way, names to upper case, PATH
 * to DOS paths and text from UTF-8 to Windows-1252.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "kernel/kernel.h"
#include "temporary_drives.h"

namespace {

using Environment = TemporaryDrives;

std::map<std::string, std::string> EnvironmentBlock() {
  std::map<std::string, std::string> variables;
  // Entries end in a zero byte and follow each other directly; an empty entry ends the block.
  for (const char* entry = GetDOSEnvironment(); *entry; entry += std::strlen(entry) + 1) {
    const std::string text(entry);
    variables[text.substr(0, text.find('='))] = text.substr(text.find('=') + 1);
  }
  return variables;
}

TEST_F(Environment, DosFormWithPathTranslated) {
  std::filesystem::create_directories(OnD("Tools"));
  ::setenv("PATH", (OnD("Tools").string() + "::/usr/bin").c_str(), 1);
  ::setenv("lower_case", "caf\xC3\xA9", 1);
  const auto variables = EnvironmentBlock();
  // The empty entry between the two colons is dropped.
  EXPECT_EQ(variables.at("PATH"), "D:\\TOOLS;Z:\\USR\\BIN");
  EXPECT_EQ(variables.at("LOWER_CASE"), "caf\xE9");
}

TEST(WindowsDirectories, FixedPathsAndTheSizeNeeded) {
  char buffer[32];
  EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), 10u);
  EXPECT_STREQ(buffer, "C:\\WINDOWS");
  EXPECT_EQ(GetSystemDirectory(buffer, sizeof buffer), 17u);
  EXPECT_STREQ(buffer, "C:\\WINDOWS\\SYSTEM");
  std::strcpy(buffer, "untouched");
  // The path has 10 characters and needs 11 with its terminator, so nothing is written and the
  // size needed comes back.
  EXPECT_EQ(GetWindowsDirectory(buffer, 10), 11u);
  EXPECT_STREQ(buffer, "untouched");
}

TEST(Version, IsWindows310) {
  const DWORD version = GetVersion();
  EXPECT_EQ(LOBYTE(LOWORD(version)), 3);
  EXPECT_EQ(HIBYTE(LOWORD(version)), 10);
}

}  // namespace
