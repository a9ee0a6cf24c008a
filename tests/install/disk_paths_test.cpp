// Disk ids and disk paths resolved through the script's disk table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "install/disk_paths.h"
#include "install/installer_globals.h"
#include "temp_drive.h"

namespace {

// The entries differ in shape: a bare '.', a relative directory, one with its own drive, an empty
// one, one without a description, and a letter id written in lower case that the cases below look
// up as 'A'.
constexpr char DiskTable[] =
    "[disks]\n"
    "1 = ., \"Disk 1\"\n"
    "2 = .\\DISK2, \"Disk 2\"\n"
    "3 = D:\\ABS, \"Disk 3\"\n"
    "4 = , \"Disk 4\"\n"
    "5 = DISK5\n"
    "a = ./disk2, \"Disk A\"\n";

class DiskSpecs : public testing::Test {
 protected:
  // DestDir and SourceDir are globals of the installer, so a value left by one test would reach
  // the next. Setting them here gives each test the same start.
  void SetUp() override {
    ASSERT_NE(LoadScriptBytes(drive, DiskTable), nullptr);
    std::strcpy(DestDir, "E:\\APP");
    std::strcpy(SourceDir, "D:\\SRC");
  }
  TempDrive drive{'D'};
};

TEST_F(DiskSpecs, NamesTheDirectoryOfEachDisk) {
  struct {
    char id;
    const char* sourceDir;
    BOOL known;
    const char* directory;
  } cases[] = {
      {'0', "D:\\SRC", TRUE, "E:\\APP"},
      {'1', "D:\\SRC", TRUE, "D:\\SRC"},
      {'2', "D:\\SRC", TRUE, "D:\\SRC\\DISK2"},
      {'2', "D:\\SRC\\disk2", TRUE, "D:\\SRC\\disk2"},  // already named: not appended again
      {'3', "D:\\SRC", TRUE, "D:\\ABS"},
      {'4', "D:\\SRC", TRUE, "D:\\SRC"},
      {'5', "D:\\SRC", TRUE, "DISK5"},  // no leading '.': taken as written
      {'A', "D:\\SRC", TRUE, "D:\\SRC\\disk2"},
      {'9', "D:\\SRC", FALSE, ""},
  };
  for (const auto& c : cases) {
    std::strcpy(SourceDir, c.sourceDir);
    // The buffer starts with text in it, so the unknown id '9' has to write an empty string to
    // pass; leaving the buffer alone would fail.
    char directory[PATH_SIZE] = "untouched";
    EXPECT_EQ(DiskDirectory(c.id, directory), c.known) << c.id;
    EXPECT_STREQ(directory, c.directory) << c.id;
  }
}

TEST_F(DiskSpecs, ResolvesSpecsToFullPaths) {
  struct {
    const char* given;
    const char* path;
  } cases[] = {
      {"0:", "E:\\APP"},
      {"0:SUB", "E:\\APP\\SUB"},
      {"0:A\\B", "E:\\APP\\A\\B"},
      {"1:", "D:\\SRC"},
      {"2:F.EXE", "D:\\SRC\\DISK2\\F.EXE"},
      // A letter that is a disk id; the DOS view reads the doubled separator as one.
      {"a:\\TOOLS\\X.EXE", "D:\\SRC\\disk2\\\\TOOLS\\X.EXE"},
      {"B:\\TOOLS\\X.EXE", "B:\\TOOLS\\X.EXE"},             // a letter that is none
      {"README.TXT", "README.TXT"},
  };
  for (const auto& c : cases) {
    char path[PATH_SIZE];
    EXPECT_TRUE(ResolveDiskSpec(c.given, path));
    EXPECT_STREQ(path, c.path) << c.given;
  }
}

TEST_F(DiskSpecs, ALongPathIsCutToItsBuffer) {
  std::string longDirectory = "E:\\" + std::string(DIRECTORY_SIZE - 4, 'D');
  std::strcpy(DestDir, longDirectory.c_str());
  char path[PATH_SIZE];
  ResolveDiskSpec("0:SUBDIRECTORY\\FILE.EXE", path);
  // The last byte of the buffer holds the terminator. FILE.EXE is left out of the expected text,
  // so the cut has to fall no later than the end of SUBDIRECTORY.
  EXPECT_EQ(std::string(path), (longDirectory + "\\SUBDIRECTORY").substr(0, PATH_SIZE - 1));
}

}  // namespace
