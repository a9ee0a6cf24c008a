/*
 * Checks KERNEL's file calls on real host files: what is written through a handle is read back
 * from the host's disk, and what the host holds is read through a handle. A failure shows as
 * HFILE_ERROR first, and then as a DOS error, taken from LastDosError or, for OpenFile, from the
 * record's nErrCode. Open handles restrict each other through their sharing modes even within one
 * task, so the order in which the tests open and close them matters.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "dos/dos.h"
#include "kernel/disk_faults.h"
#include "kernel/kernel.h"
#include "temporary_drives.h"

namespace {

using Files = TemporaryDrives;

// This makes a DOS call itself, function 59h with the answer in AX, so it belongs directly behind
// the call that failed.
WORD LastDosError() {
  DosRegisters registers;
  registers.ax = 0x5900;
  DOS3Call(&registers);
  return registers.ax;
}

TEST_F(Files, CreateWriteSeekReadRoundTrip) {
  const HFILE file = _lcreat("D:\\NOTES.TXT", 0);
  ASSERT_NE(file, HFILE_ERROR);
  EXPECT_EQ(_lwrite(file, "hello world", 11), 11u);
  EXPECT_EQ(_llseek(file, 0, 1), 11);
  // Origin 2 counts from the end: 11 - 5 = 6, which leaves "world" to read. The read below asks
  // for 16 bytes and gets those 5.
  EXPECT_EQ(_llseek(file, -5, 2), 6);
  char buffer[16] = {};
  EXPECT_EQ(_lread(file, buffer, sizeof buffer), 5u);
  EXPECT_STREQ(buffer, "world");
  // A seek to before the start is refused and leaves the position at 11, where the read ended.
  EXPECT_EQ(_llseek(file, -1, 0), HFILE_ERROR);
  EXPECT_EQ(_llseek(file, 0, 1), 11);
  EXPECT_EQ(_lclose(file), 0);
  EXPECT_EQ(_lclose(file), HFILE_ERROR);
  EXPECT_EQ(LastDosError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(ReadHostFile(OnD("NOTES.TXT")), "hello world");
}

TEST_F(Files, WriteOfZeroBytesCutsTheFileAtThePosition) {
  WriteHostFile(OnD("BOOK.MKL"), std::string(20000, 'x'));
  const HFILE file = _lopen("D:\\BOOK.MKL", OF_WRITE | OF_SHARE_EXCLUSIVE);
  ASSERT_NE(file, HFILE_ERROR);
  EXPECT_EQ(_lwrite(file, "abc", 3), 3u);
  // Opening for writing keeps the old content, so without this empty write the other 19997 bytes
  // would still follow "abc".
  EXPECT_EQ(_lwrite(file, "", 0), 0u);
  _lclose(file);
  EXPECT_EQ(ReadHostFile(OnD("BOOK.MKL")), "abc");
}

TEST_F(Files, OpenFailuresKeepTheirDosError) {
  WriteHostFile(OnD("dir/x"));
  struct Case {
    const char* path;
    int mode;
    WORD error;
  };
  // A missing file and a missing directory give different errors, and a directory itself is
  // denied. The last path exists, so its error comes from 7, which is none of the access modes 0
  // to 2.
  const Case cases[] = {
      {"D:\\MISSING.TXT", OF_READ, ERROR_FILE_NOT_FOUND},
      {"D:\\NODIR\\X", OF_READ, ERROR_PATH_NOT_FOUND},
      {"D:\\DIR", OF_READ, ERROR_ACCESS_DENIED},
      {"Q:\\X", OF_READ, ERROR_INVALID_DRIVE},
      {"D:\\DIR\\X", 7, ERROR_INVALID_ACCESS},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(_lopen(c.path, c.mode), HFILE_ERROR) << c.path;
    EXPECT_EQ(LastDosError(), c.error) << c.path;
  }
  // _lread returns an unsigned UINT, so HFILE_ERROR is cast to the same type for the comparison.
  EXPECT_EQ(_lread(77, nullptr, 1), static_cast<UINT>(HFILE_ERROR));
}

TEST_F(Files, ReadOnlyFilesOpenForReadingOnlyAndAreNotRecreated) {
  // Attribute 1 means read-only. It binds later opens, while the handle from the create itself can
  // still write.
  const HFILE created = _lcreat("D:\\LOCKED.TXT", 1);
  ASSERT_NE(created, HFILE_ERROR);
  EXPECT_EQ(_lwrite(created, "kept", 4), 4u);
  _lclose(created);
  EXPECT_EQ(std::filesystem::status(OnD("LOCKED.TXT")).permissions() &
                (std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write),
            std::filesystem::perms::none);
  EXPECT_EQ(_lopen("D:\\LOCKED.TXT", OF_WRITE), HFILE_ERROR);
  EXPECT_EQ(LastDosError(), ERROR_ACCESS_DENIED);
  // A create would empty an existing file, so the read-only attribute has to stop it too.
  EXPECT_EQ(_lcreat("D:\\LOCKED.TXT", 0), HFILE_ERROR);
  const HFILE reader = _lopen("D:\\LOCKED.TXT", OF_READ);
  EXPECT_NE(reader, HFILE_ERROR);
  EXPECT_EQ(_lwrite(reader, "x", 1), static_cast<UINT>(HFILE_ERROR));
  EXPECT_EQ(ReadHostFile(OnD("LOCKED.TXT")), "kept");
}

TEST_F(Files, ExecutableExtensionsGetExecutePermission) {
  // All four files are created with attribute 0, so only the extension can decide the host's
  // execute permission.
  for (const char* name : {"D:\\SETUP.EXE", "D:\\TOOL.COM", "D:\\RUN.BAT", "D:\\README.TXT"}) {
    const HFILE file = _lcreat(name, 0);
    ASSERT_NE(file, HFILE_ERROR) << name;
    _lclose(file);
  }
  const auto executable = [&](const char* name) {
    return (std::filesystem::status(OnD(name)).permissions() & std::filesystem::perms::owner_exec) !=
           std::filesystem::perms::none;
  };
  EXPECT_TRUE(executable("SETUP.EXE"));
  EXPECT_TRUE(executable("TOOL.COM"));
  EXPECT_TRUE(executable("RUN.BAT"));
  EXPECT_FALSE(executable("README.TXT"));
}

TEST_F(Files, SharingModesBetweenHandlesOfOneTask) {
  WriteHostFile(OnD("SHARED.DAT"), "data");
  struct Case {
    int first;
    int second;
    bool secondOpens;
  };
  // The check runs both ways: the first handle's sharing must allow the second's access, and the
  // second's sharing must allow the access the first already has. So a writer that denies nothing
  // still keeps out a reader that denies writing. The last row gives no sharing flags, and both
  // opens succeed.
  const Case cases[] = {
      {OF_READ | OF_SHARE_DENY_WRITE, OF_READ | OF_SHARE_DENY_WRITE, true},
      {OF_READ | OF_SHARE_DENY_WRITE, OF_WRITE | OF_SHARE_EXCLUSIVE, false},
      {OF_READ | OF_SHARE_DENY_WRITE, OF_READWRITE, false},
      {OF_WRITE | OF_SHARE_EXCLUSIVE, OF_READ, false},
      {OF_READ | OF_SHARE_DENY_READ, OF_READ | OF_SHARE_DENY_NONE, false},
      {OF_READ | OF_SHARE_DENY_READ, OF_WRITE | OF_SHARE_DENY_NONE, true},
      {OF_READ | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_DENY_WRITE, true},
      {OF_WRITE | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_DENY_WRITE, false},
      {OF_READ, OF_READWRITE, true},
  };
  for (const auto& c : cases) {
    const HFILE first = _lopen("D:\\SHARED.DAT", c.first);
    ASSERT_NE(first, HFILE_ERROR);
    const HFILE second = _lopen("D:\\SHARED.DAT", c.second);
    EXPECT_EQ(second != HFILE_ERROR, c.secondOpens) << std::hex << c.first << " then " << c.second;
    if (second == HFILE_ERROR) {
      EXPECT_EQ(LastDosError(), ERROR_SHARING_VIOLATION);
    } else {
      _lclose(second);
    }
    // The first handle must be closed in each round, or it would restrict the opens of the next
    // row.
    _lclose(first);
  }
}

TEST_F(Files, CreatingAFileThatIsDeniedWritingLeavesItWhole) {
  WriteHostFile(OnD("BOOK.MKL"), "grades");
  const HFILE reader = _lopen("D:\\BOOK.MKL", OF_READ | OF_SHARE_DENY_WRITE);
  ASSERT_NE(reader, HFILE_ERROR);
  // The refusal has to come before the file is cut to zero length, or the grades would be lost
  // although the create failed.
  EXPECT_EQ(_lcreat("D:\\BOOK.MKL", 0), HFILE_ERROR);
  EXPECT_EQ(ReadHostFile(OnD("BOOK.MKL")), "grades");
  _lclose(reader);
  // With the reader closed the same call succeeds, and it empties the file.
  EXPECT_NE(_lcreat("D:\\BOOK.MKL", 0), HFILE_ERROR);
  EXPECT_EQ(ReadHostFile(OnD("BOOK.MKL")), "");
}

// The sharing holds for the file, not for a name of it: whatever name reaches a file a handle
// denies writing (its own, another drive on the same folder, a link, a second host name), a
// create is denied access and the file stays whole.
TEST_F(Files, ACreateByAnyNameOfAFileDeniedWritingIsDeniedAccess) {
  WriteHostFile(OnD("SOURCE.TXT"), "whole");
  kernel::MapDrive('E', OnD(""));
  std::filesystem::create_symlink("SOURCE.TXT", OnD("LINK.TXT"));
  // A hard link is a second name of equal standing, with no path leading from one to the other, so
  // comparing resolved paths would not show that both are one file.
  std::filesystem::create_hard_link(OnD("SOURCE.TXT"), OnD("SECOND.TXT"));
  const HFILE reader = _lopen("D:\\SOURCE.TXT", OF_READ | OF_SHARE_DENY_WRITE);
  ASSERT_NE(reader, HFILE_ERROR);
  for (const char* name : {"D:\\SOURCE.TXT", "E:\\SOURCE.TXT", "D:\\LINK.TXT", "D:\\SECOND.TXT"}) {
    EXPECT_EQ(_lcreat(name, 0), HFILE_ERROR) << name;
    EXPECT_EQ(LastDosError(), ERROR_ACCESS_DENIED) << name;
    OFSTRUCT record;
    EXPECT_EQ(OpenFile(name, &record, OF_CREATE | OF_WRITE), HFILE_ERROR) << name;
    EXPECT_EQ(record.nErrCode, ERROR_ACCESS_DENIED) << name;
  }
  EXPECT_EQ(ReadHostFile(OnD("SOURCE.TXT")), "whole");
  _lclose(reader);
  kernel::UnmapDrive('E');
}

TEST_F(Files, SimulatedFullDiskAndWriteFault) {
  const HFILE file = _lcreat("D:\\COPY.BIN", 0);
  // With room for five bytes the first write stores 5 of 8 and the next one 0: a full disk shows
  // as a short count and not as HFILE_ERROR, unlike the write fault below.
  kernel::SimulateDiskFull(5);
  EXPECT_EQ(_lwrite(file, "abcdefgh", 8), 5u);
  EXPECT_EQ(_lwrite(file, "more", 4), 0u);
  kernel::SimulateWriteFault();
  EXPECT_EQ(_lwrite(file, "x", 1), static_cast<UINT>(HFILE_ERROR));
  EXPECT_EQ(LastDosError(), ERROR_WRITE_FAULT);
  kernel::ClearDiskFaults();
  // The failed writes did not move the position, so this byte lands directly behind "abcde".
  EXPECT_EQ(_lwrite(file, "!", 1), 1u);
  _lclose(file);
  EXPECT_EQ(ReadHostFile(OnD("COPY.BIN")), "abcde!");
}

TEST_F(Files, OpenFileSearchesParsesAndTestsExistence) {
  WriteHostFile(Root() / "data/win16/c/WINDOWS/PROGMAN.INI", "[Settings]");
  kernel::ResetDrives();
  // ResetDrives goes back to the defaults, which have no D, so the test's drive is mapped again.
  kernel::MapDrive('D', Root() / "d");
  OFSTRUCT record;
  // The name has no directory, so it is found by searching, here in the Windows directory.
  // OF_EXIST closes the file again, so the result is not a handle to close.
  const HFILE found = OpenFile("progman.ini", &record, OF_EXIST);
  EXPECT_NE(found, HFILE_ERROR);
  EXPECT_STREQ(record.szPathName, "C:\\WINDOWS\\PROGMAN.INI");
  EXPECT_EQ(OpenFile("nothere.inf", &record, OF_EXIST), HFILE_ERROR);
  EXPECT_EQ(record.nErrCode, ERROR_FILE_NOT_FOUND);
  // OF_PARSE only fills in the record: neither SUB nor NEW.TXT exists, and the ".." is resolved in
  // the text of the path.
  EXPECT_EQ(OpenFile("D:\\SUB\\..\\NEW.TXT", &record, OF_PARSE), 0);
  EXPECT_STREQ(record.szPathName, "D:\\NEW.TXT");
  const HFILE created = OpenFile("D:\\NEW.TXT", &record, OF_CREATE);
  ASSERT_NE(created, HFILE_ERROR);
  _lclose(created);
  EXPECT_NE(OpenFile("D:\\NEW.TXT", &record, OF_DELETE), HFILE_ERROR);
  EXPECT_FALSE(std::filesystem::exists(OnD("NEW.TXT")));
}

}  // namespace
