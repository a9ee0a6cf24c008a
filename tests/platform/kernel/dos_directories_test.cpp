/*
 * Calls the DOS directory and drive functions by number and compares their results with the host's
 * file system. It covers making, entering and removing directories, a current directory for each
 * drive, relative paths, renaming and attributes. Further tests set the drive variable and the
 * host's current directory, then reset the drives to see where a task starts. Drive numbers differ
 * by function: selecting counts A as 0, while asking for a current directory counts A as 1 and
 * keeps 0 for the current drive.
 */
#include <gtest/gtest.h>

#include <string>

#include "dos_call.h"
#include "kernel/dos_paths.h"
#include "kernel/kernel.h"
#include "temporary_drives.h"

namespace {

using DosDirectories = TemporaryDrives;

std::string CurrentDirectory(BYTE drive) {
  // DOS returns at most 64 bytes here, the null included, with neither drive nor leading
  // backslash.
  char buffer[64] = {};
  DosRegisters registers;
  registers.ax = 0x4700;
  registers.dx = drive;
  registers.dssi = buffer;
  DOS3Call(&registers);
  // A failure becomes text such as error 15, so one comparison handles both outcomes.
  return registers.carry ? "error " + std::to_string(registers.ax) : std::string(buffer);
}

BYTE CurrentDrive() { return CallDos(0x1900).al(); }

void SelectDrive(BYTE drive) {
  DosRegisters registers;
  registers.ax = 0x0E00;
  registers.dx = drive;
  DOS3Call(&registers);
  // The call returns the number of drives and not success, so it gives 26 even for a drive that is
  // not mapped.
  EXPECT_EQ(registers.al(), 26);
}

TEST_F(DosDirectories, MakeDirectoryOneLevelAtATime) {
  EXPECT_EQ(DosResultOf(CallDos(0x3900, "D:\\APP")), 0);
  EXPECT_TRUE(std::filesystem::is_directory(OnD("APP")));
  EXPECT_EQ(DosResultOf(CallDos(0x3900, "D:\\APP")), ERROR_ACCESS_DENIED);
  // The parent A does not exist, and one call makes one level at most.
  EXPECT_EQ(DosResultOf(CallDos(0x3900, "D:\\A\\B")), ERROR_PATH_NOT_FOUND);
  WriteHostFile(OnD("FILE"));
  EXPECT_EQ(DosResultOf(CallDos(0x3900, "D:\\FILE")), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosResultOf(CallDos(0x3900, "Q:\\X")), ERROR_INVALID_DRIVE);
  // The query itself succeeds, so carry is clear and the result is 0. The second query reads AX
  // directly and still finds the error, which asking does not clear.
  EXPECT_EQ(DosResultOf(CallDos(0x5900)), 0);
  EXPECT_EQ(CallDos(0x5900).ax, ERROR_INVALID_DRIVE);
}

TEST_F(DosDirectories, ChangeDirectoryPerDriveAndSelectDrive) {
  std::filesystem::create_directories(OnD("Install/Disk1"));
  std::filesystem::create_directories(Root() / "e/SUB");
  kernel::MapDrive('E', Root() / "e");
  SelectDrive(3);
  EXPECT_EQ(CurrentDrive(), 3);
  // No drive is given, so the path belongs to D, and the case need not match the host's
  // Install/Disk1.
  EXPECT_EQ(DosResultOf(CallDos(0x3B00, "\\install\\disk1")), 0);
  EXPECT_EQ(CurrentDirectory(0), "INSTALL\\DISK1");
  EXPECT_EQ(DosResultOf(CallDos(0x3B00, "..")), 0);
  // D is 4 in this function but 3 in SelectDrive.
  EXPECT_EQ(CurrentDirectory(4), "INSTALL");

  // A forward slash separates as well as a backslash.
  EXPECT_EQ(DosResultOf(CallDos(0x3B00, "e:/sub")), 0);
  EXPECT_EQ(CurrentDrive(), 3);  // the drive of the path is not selected
  EXPECT_EQ(CurrentDirectory(5), "SUB");
  SelectDrive(4);
  EXPECT_EQ(CurrentDirectory(0), "SUB");
  EXPECT_EQ(DosResultOf(CallDos(0x3B00, "\\")), 0);
  EXPECT_EQ(CurrentDirectory(0), "");

  // Neither a missing directory nor a plain file can be entered, and D keeps the directory it had.
  EXPECT_EQ(DosResultOf(CallDos(0x3B00, "D:\\INSTALL\\NONE")), ERROR_PATH_NOT_FOUND);
  WriteHostFile(OnD("Install/setup.inf"));
  EXPECT_EQ(DosResultOf(CallDos(0x3B00, "D:\\INSTALL\\SETUP.INF")), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(CurrentDirectory(4), "INSTALL");
  // 17 is Q counted from 1, which is not mapped, and 15 is the invalid drive error.
  EXPECT_EQ(CurrentDirectory(17), "error 15");
  SelectDrive(16);  // not mapped: the current drive stays
  EXPECT_EQ(CurrentDrive(), 4);
}

TEST_F(DosDirectories, RelativePathsFollowTheCurrentDirectory) {
  WriteHostFile(OnD("Install/Disk1/readme.txt"), "hi");
  SelectDrive(3);
  ASSERT_EQ(DosResultOf(CallDos(0x3B00, "INSTALL")), 0);
  const HFILE file = _lopen("DISK1\\README.TXT", OF_READ);
  ASSERT_NE(file, HFILE_ERROR);
  _lclose(file);
  // Without a backslash after the colon, the path starts from D's current directory and not from
  // its root.
  EXPECT_NE(_lopen("D:DISK1\\README.TXT", OF_READ), HFILE_ERROR);
}

TEST_F(DosDirectories, RemoveDeleteRenameAndAttributes) {
  std::filesystem::create_directories(OnD("EMPTY"));
  WriteHostFile(OnD("FULL/X.TXT"));
  WriteHostFile(OnD("OLD.TXT"), "contents");
  // A directory has to be empty before it can be removed.
  EXPECT_EQ(DosResultOf(CallDos(0x3A00, "D:\\FULL")), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosResultOf(CallDos(0x3A00, "D:\\EMPTY")), 0);
  EXPECT_EQ(DosResultOf(CallDos(0x3A00, "D:\\EMPTY")), ERROR_PATH_NOT_FOUND);

  DosRegisters rename;
  rename.ax = 0x5600;
  rename.dsdx = const_cast<char*>("D:\\OLD.TXT");
  // The target lies in another directory, so this rename moves the file.
  rename.esdi = const_cast<char*>("D:\\FULL\\NEW.TXT");
  DOS3Call(&rename);
  EXPECT_FALSE(rename.carry);
  EXPECT_EQ(ReadHostFile(OnD("FULL/NEW.TXT")), "contents");
  // The registers are filled again because the first call may have changed them; AX in particular
  // carries results.
  rename.ax = 0x5600;
  rename.dsdx = const_cast<char*>("D:\\FULL\\NEW.TXT");
  rename.esdi = const_cast<char*>("D:\\FULL\\X.TXT");
  DOS3Call(&rename);
  // An existing target is not replaced.
  EXPECT_EQ(DosResultOf(rename), ERROR_ACCESS_DENIED);

  // Function 0x4301 sets attributes and 0x4300 reads them. Read-only blocks the delete until it is
  // cleared again.
  EXPECT_EQ(DosResultOf(CallDos(0x4301, "D:\\FULL\\X.TXT", DOS_ATTR_READONLY)), 0);
  EXPECT_EQ(CallDos(0x4300, "D:\\FULL\\X.TXT").cx, DOS_ATTR_READONLY);
  EXPECT_EQ(DosResultOf(CallDos(0x4100, "D:\\FULL\\X.TXT")), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosResultOf(CallDos(0x4301, "D:\\FULL\\X.TXT", 0)), 0);
  EXPECT_EQ(DosResultOf(CallDos(0x4100, "D:\\FULL\\X.TXT")), 0);
  EXPECT_EQ(DosResultOf(CallDos(0x4100, "D:\\FULL\\X.TXT")), ERROR_FILE_NOT_FOUND);
  // Masked, because other attribute bits may be set as well.
  EXPECT_EQ(CallDos(0x4300, "D:\\FULL").cx & DOS_ATTR_DIRECTORY, DOS_ATTR_DIRECTORY);
  EXPECT_EQ(DosResultOf(CallDos(0x4301, "D:\\FULL", DOS_ATTR_DIRECTORY)), ERROR_ACCESS_DENIED);
  WriteHostFile(OnD(".hidden"));
  // The leading dot does not fit a DOS name, so the calls below use the name the file was given.
  const auto dotName = kernel::DosPathFromHost(OnD(".hidden").string());
  ASSERT_TRUE(dotName);
  // Hidden follows from the dot in the host name, so clearing the attributes below is refused.
  EXPECT_EQ(CallDos(0x4300, dotName->c_str()).cx, DOS_ATTR_HIDDEN | DOS_ATTR_ARCHIVE);
  EXPECT_EQ(DosResultOf(CallDos(0x4301, dotName->c_str(), 0)), ERROR_ACCESS_DENIED);
}

TEST_F(DosDirectories, TaskStartsInTheHostsCurrentDirectory) {
  std::filesystem::create_directories(OnD("Work/Class"));
  ::setenv("WIN16_DRIVES", ("D=" + OnD("").string()).c_str(), 1);
  std::filesystem::current_path(OnD("Work/Class"));
  // Both the variable and the host's current directory have to be in place before this call, as
  // the starting drive and directory follow from them.
  kernel::ResetDrives();
  EXPECT_EQ(CurrentDrive(), 3);
  EXPECT_EQ(CurrentDirectory(0), "WORK\\CLASS");
}

TEST_F(DosDirectories, HostDirectoryTooDeepForDosBecomesADriveOfItsOwn) {
  // Too deep for DOS (71 characters), and too deep to leave room for a subdirectory and a file
  // name below it (44 characters).
  for (const char* path : {"SCHOOL01/SCHOOL02/SCHOOL03/SCHOOL04/SCHOOL05/SCHOOL06/SCHOOL07/SCHOOL08",
                           "SCHOOL01/SCHOOL02/SCHOOL03/SCHOOL04/SCHOOL05"}) {
    SCOPED_TRACE(path);
    const auto deep = OnD(path);
    std::filesystem::create_directories(deep);
    ::setenv("WIN16_DRIVES", ("D=" + OnD("").string()).c_str(), 1);
    std::filesystem::current_path(deep);
    kernel::ResetDrives();
    // D is mapped above the directory, yet the task starts on Y, number 24 counted from 0, at its
    // root.
    EXPECT_EQ(CurrentDrive(), 'Y' - 'A');
    EXPECT_EQ(CurrentDirectory(0), "");
    // Compared in canonical form, since the temporary directory may be reached through a symbolic
    // link.
    EXPECT_EQ(kernel::DriveHostDirectory('Y'), std::filesystem::canonical(deep));
  }
}

TEST_F(DosDirectories, UnknownFunctionFails) {
  EXPECT_EQ(DosResultOf(CallDos(0x9900)), ERROR_INVALID_FUNCTION);
}

}  // namespace
