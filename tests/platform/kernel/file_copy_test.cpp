/*
 * Checks Win16CopyFileBytes, which copies between two open handles from their current positions
 * and returns the bytes moved, 0 at the end of the source, or HFILE_ERROR. The files are opened
 * and positioned through KERNEL, and LastDosError then tells why a copy failed. Wrong handles give
 * their own errors, while a copy that is merely declined gives ERROR_INVALID_FUNCTION.
 */
#include <gtest/gtest.h>
#include <sys/vfs.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "dos/dos.h"
#include "kernel/disk_faults.h"
#include "kernel/dos_codes.h"
#include "kernel/kernel.h"
#include "process/platform.h"
#include "temporary_drives.h"

namespace {

using FileCopy = TemporaryDrives;

// DOS function 59h returns the last error in AX, so call this straight after the failure, before
// another call can replace it.
WORD LastDosError() {
  DosRegisters registers;
  registers.ax = 0x5900;
  DOS3Call(&registers);
  return registers.ax;
}

// Copies what Win16CopyFileBytes moves in steps of `step`; the error it ended with, or 0.
struct Copied {
  LONG total = 0;
  LONG last = 0;
};
// A step may move less than was asked; only 0 or a negative result ends the loop, and `last` keeps
// which of them it was.
Copied CopyAll(HFILE source, HFILE destination, LONG step) {
  Copied copied;
  while ((copied.last = Win16CopyFileBytes(source, destination, step)) > 0) copied.total += copied.last;
  return copied;
}

TEST_F(FileCopy, MovesTheBytesFromBothPositionsOn) {
  const std::string content(300000, 'k');
  WriteHostFile(OnD("SRC.BIN"), "skip" + content);
  const HFILE source = _lopen("D:\\SRC.BIN", OF_READ);
  const HFILE destination = _lcreat("D:\\DST.BIN", 0);
  ASSERT_EQ(_lwrite(destination, "head", 4), 4u);
  // The source now stands behind "skip" and the destination behind "head", so a copy that started
  // at either file's beginning would show in the result.
  ASSERT_EQ(_llseek(source, 4, 0), 4);
  const Copied copied = CopyAll(source, destination, 100000);
  EXPECT_EQ(copied.total, 300000);
  EXPECT_EQ(copied.last, 0);
  // The copy moves the source's own position: 4 bytes skipped plus 300000 copied.
  EXPECT_EQ(_llseek(source, 0, 1), 300004);
  _lclose(destination);
  _lclose(source);
  EXPECT_EQ(ReadHostFile(OnD("DST.BIN")), "head" + content);
}

TEST_F(FileCopy, NeedsASourceToReadAndADestinationToWrite) {
  WriteHostFile(OnD("SRC.BIN"), "bytes");
  const HFILE source = _lopen("D:\\SRC.BIN", OF_READ);
  // No open call here returned 200, so it stands for a handle that is not open.
  EXPECT_EQ(Win16CopyFileBytes(source, 200, 10), HFILE_ERROR);
  EXPECT_EQ(LastDosError(), ERROR_INVALID_HANDLE);
  const HFILE other = _lopen("D:\\SRC.BIN", OF_READ);
  EXPECT_EQ(Win16CopyFileBytes(source, other, 10), HFILE_ERROR);
  EXPECT_EQ(LastDosError(), ERROR_ACCESS_DENIED);
  _lclose(other);
  _lclose(source);
}

// Each way the host or a test can refuse the copy leaves both positions where they were, so
// that the caller's buffer loop goes on from there and meets what was planned.
struct Refusal {
  const char* name;
  void (*plan)();
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class FileCopyRefusal : public FileCopy, public testing::WithParamInterface<Refusal> {};

TEST_P(FileCopyRefusal, DeclinesAndMovesNothing) {
  WriteHostFile(OnD("SRC.BIN"), "bytes");
  const HFILE source = _lopen("D:\\SRC.BIN", OF_READ);
  const HFILE destination = _lcreat("D:\\DST.BIN", 0);
  GetParam().plan();
  EXPECT_EQ(Win16CopyFileBytes(source, destination, 10), HFILE_ERROR);
  EXPECT_EQ(LastDosError(), ERROR_INVALID_FUNCTION);
  EXPECT_EQ(_llseek(source, 0, 1), 0);
  EXPECT_EQ(_llseek(destination, 0, 1), 0);
  kernel::ClearDiskFaults();
  _lclose(destination);
  _lclose(source);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in Refusal.
// The full disk still has 1 MiB of room, far more than the five bytes in the file, so the copy is
// declined because of the plan itself and not for lack of space.
INSTANTIATE_TEST_SUITE_P(
    Plans, FileCopyRefusal,
    testing::Values(Refusal{"NoKernelCopy", [] { kernel::SimulateNoKernelCopy(); }},
                    Refusal{"ReadFault", [] { kernel::SimulateReadFault(); }},
                    Refusal{"WriteFault", [] { kernel::SimulateWriteFault(); }},
                    Refusal{"DiskFull", [] { kernel::SimulateDiskFull(1 << 20); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The environment's switch is read once for each platform: one started while it says "off"
// declines, and the next one started without it copies again.
TEST_F(FileCopy, SwitchedOffForAPlatformStartedWithTheSetting) {
  WriteHostFile(OnD("SRC.BIN"), "bytes");
  // Each call starts a platform of its own, so drive D has to be mapped again, and the handles are
  // closed before that platform ends. The environment must be set before the call.
  const auto copyOnANewPlatform = [this] {
    host::Platform platform;
    kernel::MapDrive('D', Root() / "d");
    const HFILE source = _lopen("D:\\SRC.BIN", OF_READ);
    const HFILE destination = _lcreat("D:\\DST.BIN", 0);
    const LONG moved = Win16CopyFileBytes(source, destination, 10);
    const WORD error = moved == HFILE_ERROR ? LastDosError() : 0;
    EXPECT_EQ(_llseek(source, 0, 1), moved == HFILE_ERROR ? 0 : moved);
    _lclose(destination);
    _lclose(source);
    return std::pair(moved, error);
  };
  ::setenv("WIN16_KERNEL_COPY", "off", 1);
  EXPECT_EQ(copyOnANewPlatform(), std::pair(HFILE_ERROR, WORD{ERROR_INVALID_FUNCTION}));
  ::unsetenv("WIN16_KERNEL_COPY");
  // Ten bytes are asked for, but the source holds five.
  EXPECT_EQ(copyOnANewPlatform(), std::pair(LONG{5}, WORD{0}));
}

// Memory-backed file systems cannot copy to a disk's inside the host's kernel.
TEST_F(FileCopy, DeclinesBetweenFileSystemsOfDifferentKinds) {
  // The word `struct` is needed because the function statfs hides the type of the same name.
  struct statfs memory, disk;
  if (::statfs("/dev/shm", &memory) != 0 || ::statfs(Root().c_str(), &disk) != 0 || memory.f_type == disk.f_type) {
    GTEST_SKIP() << "no memory file system beside the temporary directory";
  }
  // mkdtemp writes the final name over the X's, so this has to be a writable array.
  char pattern[] = "/dev/shm/win16-copy-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path shm(pattern);
  kernel::MapDrive('M', shm);
  WriteHostFile(shm / "SRC.BIN", "bytes");
  const HFILE source = _lopen("M:\\SRC.BIN", OF_READ);
  const HFILE destination = _lcreat("D:\\DST.BIN", 0);
  EXPECT_EQ(Win16CopyFileBytes(source, destination, 10), HFILE_ERROR);
  EXPECT_EQ(LastDosError(), ERROR_INVALID_FUNCTION);
  _lclose(destination);
  _lclose(source);
  // This directory lies outside Root(), so the test removes it itself.
  std::filesystem::remove_all(shm);
}

}  // namespace
