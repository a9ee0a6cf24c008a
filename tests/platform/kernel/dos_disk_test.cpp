/*
 * Tests the DOS disk services: free space, packed dates and times, commits, and the critical
 * errors of a drive whose directory is missing. Many checks fill a DosRegisters block, pass it to
 * DOS3Call and judge the registers and carry flag that come back; others call the conversion
 * functions directly or compare with the host's own files. The prompt callbacks report through
 * globals, so a test that counts prompts has to clear the counter before it provokes an error.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>

#include "dos/dos_time.h"
#include "dos/free_space.h"
#include "dos_call.h"
#include "kernel/critical_error.h"
#include "kernel/disk_faults.h"
#include "kernel/kernel.h"
#include "temporary_drives.h"

namespace {

using DosDisk = TemporaryDrives;

// Function 3600h answers with sectors per cluster in AX, bytes per sector in CX and free clusters
// in BX. AX times CX is cut to 16 bits, as in a program that multiplies words, so a cluster of
// 65536 bytes would count as 0. FFFFh in AX means the drive is refused, and becomes -1.
LONG FreeBytes(BYTE drive) {
  DosRegisters registers;
  registers.ax = 0x3600;
  registers.dx = drive;
  DOS3Call(&registers);
  if (registers.ax == 0xFFFF) return -1;
  return static_cast<LONG>(static_cast<WORD>(registers.ax * registers.cx)) * registers.bx;
}

// Function 5701h: gives an open file its date and time; false when DOS refuses.
bool SetFileDate(HFILE file, WORD date, WORD time) {
  DosRegisters set;
  set.ax = 0x5701;
  set.bx = static_cast<WORD>(file);
  set.cx = time;
  set.dx = date;
  DOS3Call(&set);
  return !set.carry;
}

TEST(FreeSpace, FiguresStayInsideWhatDosCanCarry) {
  struct Case {
    kernel::HostVolumeFigures host;
    LONG freeBytes;
  };
  constexpr std::uint64_t kTerabyte = 1ull << 40;
  // The cap of 32768 * 65535 is 2147450880, just below 2^31, so a signed 32-bit total can hold it.
  // A host block of 65536 bytes has to be reported as several smaller clusters that still add up
  // to 65536. The last case stands for 2^80 bytes, which must end at the cap and not wrap round in
  // 64 bits.
  const Case cases[] = {
      {{4096, 100, 1000}, 409600},
      {{512, 7, 7}, 3584},
      {{4096, 0, 1000}, 0},
      {{4096, kTerabyte / 4096, kTerabyte / 4096}, 32768L * 65535},
      {{65536, 1, 1ull << 40}, 65536},
      {{1ull << 40, 1ull << 40, 1ull << 40}, 32768L * 65535},
  };
  for (const auto& c : cases) {
    const auto figures = dos::FreeSpaceFromHost(c.host);
    const WORD bytesPerCluster = static_cast<WORD>(figures.sectorsPerCluster * figures.bytesPerSector);
    EXPECT_EQ(bytesPerCluster, figures.sectorsPerCluster * figures.bytesPerSector) << "product must fit 16 bits";
    EXPECT_EQ(static_cast<LONG>(bytesPerCluster) * figures.freeClusters, c.freeBytes) << c.host.freeBlocks;
    EXPECT_LE(figures.freeClusters, figures.totalClusters);
  }
}

TEST_F(DosDisk, FreeSpaceOfDrives) {
  kernel::SimulateVolume('D', kernel::HostVolumeFigures{4096, 100, 1000});
  EXPECT_EQ(FreeBytes(4), 409600);
  EXPECT_EQ(FreeBytes(17), -1);  // Q: is not mapped
  EXPECT_GT(FreeBytes(26), 0);   // Z:, the host root, as the host reports it
  kernel::MapDrive('A', Root());
  // DX is left as DosRegisters sets it up. DL has to be 0 to select A:, whose 5 * 4096 = 20480
  // free bytes are expected below.
  DosRegisters select;
  select.ax = 0x0E00;
  DOS3Call(&select);
  kernel::SimulateVolume('A', kernel::HostVolumeFigures{4096, 5, 10});
  EXPECT_EQ(FreeBytes(0), 20480);  // 0 is the current drive
}

TEST(DosTime, PackedFormsRoundTripThroughLocalTime) {
  std::tm moment{};
  moment.tm_year = 2024 - 1900;
  moment.tm_mon = 5;
  moment.tm_mday = 30;
  moment.tm_hour = 13;
  moment.tm_min = 45;
  // DOS stores seconds in steps of two: 58 is packed as 29 and comes back exactly, while 59 would
  // come back as 58.
  moment.tm_sec = 58;
  // A negative value leaves it to mktime to find out whether summer time applies on that day.
  moment.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&moment);
  const auto packed = dos::PackDateTime(seconds);
  EXPECT_EQ(packed.date, ((2024 - 1980) << 9) | (6 << 5) | 30);
  EXPECT_EQ(packed.time, (13 << 11) | (45 << 5) | 29);
  EXPECT_EQ(dos::UnpackDateTime(packed), seconds);
  EXPECT_EQ(dos::PackDateTime(0).date, (1 << 5) | 1);  // before 1980: its first day
}

TEST_F(DosDisk, CommitTakesOpenHandlesOnly) {
  const HFILE file = _lcreat("D:\\SAVED.MKL", 0);
  ASSERT_NE(file, HFILE_ERROR);
  ASSERT_EQ(_lwrite(file, "grades", 6), 6u);
  DosRegisters commit;
  commit.ax = 0x6800;
  commit.bx = static_cast<WORD>(file);
  DOS3Call(&commit);
  EXPECT_FALSE(commit.carry);
  _lclose(file);
  // BX still holds the handle that was just closed, so this commit must fail.
  DOS3Call(&commit);
  EXPECT_TRUE(commit.carry);
  EXPECT_EQ(commit.ax, ERROR_INVALID_HANDLE);
}

TEST_F(DosDisk, FileTimeSetSurvivesLaterWritesAndClose) {
  const HFILE file = _lcreat("D:\\COPY.EXE", 0);
  ASSERT_NE(file, HFILE_ERROR);
  const WORD date = ((1993 - 1980) << 9) | (3 << 5) | 10;
  // The last field counts two-second steps, so 15 is the 30 seconds expected from the host below.
  const WORD time = (10 << 11) | (20 << 5) | 15;
  ASSERT_TRUE(SetFileDate(file, date, time));
  _lwrite(file, "late", 4);
  _lclose(file);

  const HFILE again = _lopen("D:\\COPY.EXE", OF_READ);
  DosRegisters get;
  get.ax = 0x5700;
  get.bx = static_cast<WORD>(again);
  DOS3Call(&get);
  EXPECT_FALSE(get.carry);
  EXPECT_EQ(get.dx, date);
  EXPECT_EQ(get.cx, time);
  // The host's own timestamp is checked too, in local time, because a packed DOS date carries no
  // time zone.
  struct stat info;
  ASSERT_EQ(::stat(OnD("COPY.EXE").c_str(), &info), 0);
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  EXPECT_EQ(local.tm_year, 93);
  EXPECT_EQ(local.tm_hour, 10);
  EXPECT_EQ(local.tm_sec, 30);

  get.ax = 0x5700;
  get.bx = 99;
  DOS3Call(&get);
  EXPECT_EQ(DosResultOf(get), ERROR_INVALID_HANDLE);
}

// Each date given reaches the host as that date in the time zone in force: one date after
// another, the first again, and the same date under another TZ.
TEST_F(DosDisk, EveryDateGivenIsTheOneTheHostKeeps) {
  const auto giveDate = [&](const char* name, WORD date, WORD time) {
    const HFILE file = _lcreat(name, 0);
    EXPECT_TRUE(SetFileDate(file, date, time));
    _lclose(file);
  };
  const auto hostTime = [&](const char* name) {
    struct stat info;
    EXPECT_EQ(::stat(OnD(name).c_str(), &info), 0);
    return info.st_mtime;
  };
  const WORD first = ((2001 - 1980) << 9) | (6 << 5) | 15;
  const WORD second = ((2002 - 1980) << 9) | (1 << 5) | 2;
  const WORD noon = 12 << 11;
  ::setenv("TZ", "UTC0", 1);
  giveDate("D:\\A.TXT", first, noon);
  giveDate("D:\\B.TXT", second, noon);
  giveDate("D:\\C.TXT", first, noon);
  ::setenv("TZ", "EST5", 1);
  giveDate("D:\\D.TXT", first, noon);
  ::unsetenv("TZ");
  // Noon UTC on 15 June 2001 is 992606400. EST5 lies five hours behind UTC and has no summer time
  // rule, so noon there is 18000 seconds later even in June.
  EXPECT_EQ(hostTime("A.TXT"), 992606400);
  EXPECT_EQ(hostTime("B.TXT"), 1009972800);
  EXPECT_EQ(hostTime("C.TXT"), 992606400);
  EXPECT_EQ(hostTime("D.TXT"), 992606400 + 5 * 3600);
}

int PromptCalls = 0;
std::string PromptMessage;
std::filesystem::path DirectoryToInsert;

// The directory is created before Retry is returned, so the repeated call finds the drive ready.
// Any further prompt is cancelled, which keeps a retry that still fails from going round forever.
kernel::CriticalErrorAnswer RetryOnceAfterInsertingTheDisk(std::string_view message) {
  ++PromptCalls;
  PromptMessage = message;
  if (PromptCalls > 1) return kernel::CriticalErrorAnswer::Cancel;
  std::filesystem::create_directories(DirectoryToInsert);
  return kernel::CriticalErrorAnswer::Retry;
}

kernel::CriticalErrorAnswer CountAndCancel(std::string_view) {
  ++PromptCalls;
  return kernel::CriticalErrorAnswer::Cancel;
}

TEST_F(DosDisk, DriveWithoutItsDirectoryIsNotReady) {
  PromptCalls = 0;
  kernel::MapDrive('A', Root() / "floppy");
  kernel::SetCriticalErrorPrompt(CountAndCancel);

  EXPECT_EQ(DosResultOf(CallDos(0x3900, "A:\\DIR")), ERROR_NOT_READY);
  EXPECT_EQ(PromptCalls, 1);
  EXPECT_EQ(_lopen("A:\\SETUP.INF", OF_READ), HFILE_ERROR);
  EXPECT_EQ(PromptCalls, 2);
  EXPECT_EQ(CallDos(0x5900).ax, ERROR_NOT_READY);

  // SetErrorMode returns the previous mode. While SEM_FAILCRITICALERRORS is set, calls on the
  // missing drive fail at once without asking, so the count stays at 2.
  EXPECT_EQ(SetErrorMode(SEM_FAILCRITICALERRORS), 0);
  EXPECT_EQ(DosResultOf(CallDos(0x4E00, "A:\\*.*", 5)), ERROR_NOT_READY);
  EXPECT_EQ(FreeBytes(1), -1);
  EXPECT_EQ(PromptCalls, 2);
  EXPECT_EQ(SetErrorMode(0), SEM_FAILCRITICALERRORS);
}

TEST_F(DosDisk, RetryAtTheCriticalErrorPromptGoesOn) {
  PromptCalls = 0;
  DirectoryToInsert = Root() / "floppy";
  kernel::MapDrive('A', DirectoryToInsert);
  kernel::SetCriticalErrorPrompt(RetryOnceAfterInsertingTheDisk);
  // The first attempt fails and raises the prompt, which creates the floppy directory. The same
  // call then finishes with result 0, and the program never sees the error.
  EXPECT_EQ(DosResultOf(CallDos(0x3900, "A:\\DIR")), 0);
  EXPECT_EQ(PromptCalls, 1);
  EXPECT_EQ(PromptMessage, "Drive A: is not ready");
  EXPECT_TRUE(std::filesystem::is_directory(DirectoryToInsert / "DIR"));
}

TEST_F(DosDisk, WithoutAPromptACriticalErrorIsCancelled) {
  kernel::MapDrive('B', Root() / "nothing");
  EXPECT_EQ(DosResultOf(CallDos(0x3B00, "B:\\")), ERROR_NOT_READY);
}

}  // namespace
