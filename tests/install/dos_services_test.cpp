// The DOS services on temporary directories mapped as drives.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "install/dos_services.h"
#include "kernel/disk_faults.h"
#include "kernel/drives.h"
#include "temp_drive.h"

namespace {

// These numbers count from A as 0. DosFreeSpace counts from A as 1 and keeps 0 for the current
// drive, hence the DRIVE_D + 1 in its tests.
constexpr UINT DRIVE_D = 3;
constexpr UINT DRIVE_E = 4;

// The 1 in AL selects setting the attributes rather than reading them. A failed ASSERT leaves only
// this helper, and the calling test runs on.
void SetAttributes(const std::string& path, WORD attributes) {
  DosRegisters registers;
  registers.ax = MAKEWORD(1, DOS_FILE_ATTRIBUTES);
  registers.cx = attributes;
  registers.dsdx = const_cast<char*>(path.c_str());
  DOS3Call(&registers);
  ASSERT_FALSE(registers.carry) << path;
}

// A smaller bufferSize tests the cut; it must not exceed CURRENT_DIR_SIZE, the size of the array
// behind it.
std::string CurrentDir(UINT bufferSize = CURRENT_DIR_SIZE) {
  char buffer[CURRENT_DIR_SIZE] = {};
  EXPECT_EQ(DosGetCurrentDir(buffer, bufferSize), 0u);
  return buffer;
}

// The same FindData goes to both calls because the search continues from what the first one left
// in it. The set makes the order of the host's directory irrelevant.
std::set<std::string> FoundNames(const std::string& pattern, UINT attributes) {
  std::set<std::string> names;
  FindData found{};
  for (BOOL more = DosFindFirst(&found, pattern.c_str(), attributes); more; more = DosFindNext(&found))
    names.insert(found.name);
  return names;
}

class DosServices : public testing::Test {
 protected:
  // Ends with D: as the current drive and SUB as its directory, which the tests of relative paths
  // and of an unchanged directory start from.
  void SetUp() override {
    d.MakeDirectory("SUB");
    d.Write("FILE.TXT", "x");
    e.MakeDirectory("X");
    ASSERT_EQ(DosChangeDir("D:\\SUB"), 0u);
  }
  // Simulated volume figures belong to the kernel, not to the fixture, and would otherwise carry
  // over into the next test.
  void TearDown() override { kernel::ClearDiskFaults(); }
  TempDrive d{'D'};
  TempDrive e{'E'};
};

TEST_F(DosServices, FindsReadOnlyAndSystemFilesButNotHiddenOnes) {
  for (const char* name : {"N.TXT", "R.TXT", "H.TXT", "S.TXT"}) d.Write(std::string("F/") + name, name);
  SetAttributes(d.Dos("F/R.TXT"), DOS_ATTR_READONLY);
  SetAttributes(d.Dos("F/H.TXT"), DOS_ATTR_HIDDEN);
  SetAttributes(d.Dos("F/S.TXT"), DOS_ATTR_SYSTEM);
  // 5 is the read-only bit (1) with the system bit (4). With 0 the system file drops out but the
  // read-only one stays, so a read-only file is found without being asked for.
  EXPECT_EQ(FoundNames(d.Dos("F/*.*"), 5), (std::set<std::string>{"N.TXT", "R.TXT", "S.TXT"}));
  EXPECT_EQ(FoundNames(d.Dos("F/*.*"), 0), (std::set<std::string>{"N.TXT", "R.TXT"}));
  EXPECT_EQ(FoundNames(d.Dos("F/?.TXT"), 5).size(), 3u);
  EXPECT_TRUE(FoundNames(d.Dos("F/NONE.*"), 5).empty());
}

TEST_F(DosServices, FindFillsTheTransferArea) {
  d.Write("SIZED.BIN", std::string(1234, 'z'));
  SetAttributes(d.Dos("SIZED.BIN"), DOS_ATTR_READONLY);
  FindData found{};
  ASSERT_TRUE(DosFindFirst(&found, "D:\\SIZED.BIN", 5));
  EXPECT_STREQ(found.name, "SIZED.BIN");
  DWORD size = found.size;
  EXPECT_EQ(size, 1234u);
  EXPECT_TRUE(found.attribute & DOS_ATTR_READONLY);
  // A pattern without wildcards has a single match, so the search ends here.
  EXPECT_FALSE(DosFindNext(&found));
}

TEST_F(DosServices, MakeDirReportsDosErrorCodes) {
  EXPECT_EQ(DosMakeDir("D:\\NEW"), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(d.Host("NEW")));
  // 5 is the DOS code for access denied, given for a name already taken by a directory or by a
  // file; 3 is path not found, here because the parent A does not exist.
  EXPECT_EQ(DosMakeDir("D:\\NEW"), 5u);
  EXPECT_EQ(DosMakeDir("D:\\FILE.TXT"), 5u);
  EXPECT_EQ(DosMakeDir("D:\\A\\B"), 3u);
}

TEST_F(DosServices, CurrentDirectoryNamesTheDriveAndFitsTheBuffer) {
  EXPECT_EQ(DosGetDrive(), DRIVE_D);
  EXPECT_EQ(CurrentDir(), "D:\\SUB");
  // Five bytes hold four characters and the terminator.
  EXPECT_EQ(CurrentDir(5), "D:\\S");
  ASSERT_EQ(DosChangeDir("\\"), 0u);
  EXPECT_EQ(CurrentDir(), "D:\\");
}

TEST_F(DosServices, ChangeDirSelectsTheDriveItNames) {
  EXPECT_EQ(DosChangeDir("e:\\X"), 0u);
  EXPECT_EQ(DosGetDrive(), DRIVE_E);
  EXPECT_EQ(CurrentDir(), "E:\\X");
  // A failed change must leave both the drive and its directory as they were.
  EXPECT_NE(DosChangeDir("E:\\MISSING"), 0u);
  EXPECT_EQ(CurrentDir(), "E:\\X");
  DosSelectDrive(DRIVE_D);
  EXPECT_EQ(CurrentDir(), "D:\\SUB") << "each drive keeps its own directory";
}

TEST_F(DosServices, IsDirectoryLeavesTheCurrentDriveAndDirectory) {
  struct {
    const char* path;
    BOOL directory;
  } cases[] = {
      {"D:\\", TRUE}, {"D:\\SUB", TRUE}, {"D:\\FILE.TXT", FALSE}, {"D:\\MISSING", FALSE},
      {"..", TRUE},   {"E:\\X", TRUE},   {"Q:\\", FALSE},
  };
  // Makes sure that Q: is absent, whatever the process mapped before.
  kernel::UnmapDrive('Q');
  for (const auto& c : cases) {
    EXPECT_EQ(IsDirectory(c.path), c.directory) << c.path;
    EXPECT_EQ(DosGetDrive(), DRIVE_D) << c.path;
    EXPECT_EQ(CurrentDir(), "D:\\SUB") << c.path;
  }
  DosSelectDrive(DRIVE_E);
  EXPECT_EQ(CurrentDir(), "E:\\X") << "the other drive stays at the directory tested";
}

TEST_F(DosServices, FreeSpaceIsClustersTimesClusterSize) {
  // 4096 bytes times 100 free clusters is 409600; the third figure, 1000, has no part in the
  // result.
  kernel::SimulateVolume('D', kernel::HostVolumeFigures{4096, 100, 1000});
  EXPECT_EQ(DosFreeSpace(DRIVE_D + 1), 409600);
  EXPECT_EQ(DosFreeSpace(0), 409600) << "0 is the current drive";
  kernel::UnmapDrive('Q');
  // 'Q' - '@' is 17, the number of Q: counted from A as 1. A drive that is not there gives -1,
  // which keeps it apart from a full drive's 0.
  EXPECT_EQ(DosFreeSpace('Q' - '@'), -1);
}

TEST_F(DosServices, ALargeVolumeReadsAsPlentyOfRoom) {
  constexpr std::uint64_t TiB = std::uint64_t{1} << 40;
  // The free space is 2^40 bytes, whose low 32 bits are all zero. A product cut to 32 bits would
  // read as a full drive, which the lower bound rules out.
  kernel::SimulateVolume('D', kernel::HostVolumeFigures{4096, TiB / 4096, 4 * TiB / 4096});
  EXPECT_GE(DosFreeSpace(DRIVE_D + 1), 2'000'000'000);
}

TEST_F(DosServices, FileDateAndTimeRoundTrip) {
  // DOS packs the year since 1980, month and day into one word and hours, minutes and halved
  // seconds into another. An even second such as 58, kept as 29, comes back unchanged.
  constexpr WORD date = ((1993 - 1980) << 9) | (7 << 5) | 14;  // 14 July 1993
  constexpr WORD time = (13 << 11) | (45 << 5) | (58 / 2);       // 13:45:58
  HFILE file = _lopen("D:\\FILE.TXT", OF_READWRITE);
  ASSERT_NE(file, HFILE_ERROR);
  EXPECT_EQ(FileTimeSet(file, date, time), 0u);
  _lclose(file);

  // The file is opened anew, so the values read come from the file and not from the handle that
  // set them.
  file = _lopen("D:\\FILE.TXT", OF_READ);
  WORD readDate = 0;
  WORD readTime = 0;
  EXPECT_EQ(FileTimeGet(file, &readDate, &readTime), 0u);
  _lclose(file);
  EXPECT_EQ(readDate, date);
  EXPECT_EQ(readTime, time);

  FindData found{};
  ASSERT_TRUE(DosFindFirst(&found, "D:\\FILE.TXT", 0));
  WORD foundDate = found.date;
  WORD foundTime = found.time;
  EXPECT_EQ(foundDate, date);
  EXPECT_EQ(foundTime, time);
  EXPECT_NE(FileTimeGet(HFILE_ERROR, &readDate, &readTime), 0u);
}

}  // namespace
