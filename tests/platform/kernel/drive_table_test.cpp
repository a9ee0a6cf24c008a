/*
 * Checks how ResetDrives fills the drive table: from defaults, then the settings file, then
 * environment variables, where a later source overrides an earlier one. The tests therefore set up
 * the file or the environment first and call ResetDrives afterwards. HomeDrive is checked along
 * with it, as its answer follows from the table.
 */
#include <gtest/gtest.h>

#include "kernel/dos_task.h"
#include "kernel/drives.h"
#include "kernel/kernel.h"
#include "temporary_drives.h"

namespace {

using DriveTable = TemporaryDrives;

TEST_F(DriveTable, DefaultsHoldTheWindowsDirectoryAndTheHostRoot) {
  kernel::ResetDrives();
  EXPECT_EQ(kernel::DriveHostDirectory('C'), Root() / "data" / "win16" / "c");
  EXPECT_TRUE(std::filesystem::is_directory(Root() / "data/win16/c/WINDOWS/SYSTEM"));
  EXPECT_EQ(kernel::DriveHostDirectory('z'), std::filesystem::path("/"));
  EXPECT_FALSE(kernel::DriveHostDirectory('D'));
}

TEST_F(DriveTable, SettingsFileThenEnvironmentOverride) {
  WriteHostFile(Root() / "config/win16/drives.ini",
                "; the teacher's drives\n[other]\nE=/nowhere\n[drives]\nD = " + (Root() / "d").string() +
                    "\nE=" + Root().string() + "\nZ=\nF=relative/dir\n");
  ::setenv("WIN16_DRIVES", ("G=" + Root().string() + ";E=/srv").c_str(), 1);
  ::setenv("WIN16_DRIVE_C", (Root() / "cdrive").c_str(), 1);
  kernel::ResetDrives();
  EXPECT_EQ(kernel::DriveHostDirectory('D'), Root() / "d");
  // Three values compete for E: the one under [other] does not count, and the environment's /srv
  // beats the one under [drives].
  EXPECT_EQ(kernel::DriveHostDirectory('E'), std::filesystem::path("/srv"));
  EXPECT_EQ(kernel::DriveHostDirectory('G'), Root());
  // An empty value takes the default Z away, and a relative folder maps nothing.
  EXPECT_FALSE(kernel::DriveHostDirectory('Z'));
  EXPECT_FALSE(kernel::DriveHostDirectory('F'));
  EXPECT_EQ(kernel::DriveHostDirectory('C'), Root() / "cdrive");
  EXPECT_TRUE(std::filesystem::is_directory(Root() / "cdrive/WINDOWS"));
}

TEST_F(DriveTable, TheHomeFolderIsDriveHUnlessTheSettingsGiveHAnotherFolder) {
  const auto home = Root() / "home" / "ann";
  std::filesystem::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  kernel::ResetDrives();
  EXPECT_EQ(kernel::DriveHostDirectory('H'), home);
  EXPECT_EQ(kernel::HomeDrive(), 'H' - 'A');

  ::setenv("WIN16_DRIVES", ("H=" + Root().string() + ";K=" + home.string() + "/").c_str(), 1);
  kernel::ResetDrives();
  EXPECT_EQ(kernel::DriveHostDirectory('H'), Root());
  // H now leads elsewhere, so the home drive is the other letter mapped to the home folder; the
  // slash at the end of its setting makes no difference.
  EXPECT_EQ(kernel::HomeDrive(), 'K' - 'A');

  ::setenv("WIN16_DRIVES", "H=", 1);
  kernel::ResetDrives();
  EXPECT_FALSE(kernel::DriveHostDirectory('H'));
  EXPECT_FALSE(kernel::HomeDrive());
}

TEST_F(DriveTable, DriveTypes) {
  kernel::MapDrive('A', Root());
  // Drives count from 0 for A, so 3 is D and 5 is the unmapped F.
  EXPECT_EQ(GetDriveType(0), DRIVE_REMOVABLE);
  EXPECT_EQ(GetDriveType(3), DRIVE_FIXED);
  EXPECT_EQ(GetDriveType(5), 0u);
}

}  // namespace
