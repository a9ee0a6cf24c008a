// The state DOS keeps for the running task: current drive, the current directory of every
// drive, the disk transfer area, the last error and the error mode.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "kernel/drive_table.h"
#include "types.h"

namespace kernel {

// DOS keeps at most 63 characters of a current directory (the buffer of function 47h has 64).
inline constexpr std::size_t kLongestCurrentDirectory = 63;

struct DosTask {
  int currentDrive = 0;  // 0 = A
  // Below each drive's root, in DOS names, without a leading '\' ("" at the root).
  std::array<std::string, kDriveCount> directories;
  std::array<std::byte, 128> defaultTransferArea{};
  void* transferArea = nullptr;  // none set: the default area

  void* TransferArea() { return transferArea ? transferArea : defaultTransferArea.data(); }
  WORD lastError = 0;
  UINT errorMode = 0;
};

// Made on first use, its current drive and directory from the host's current directory.
DosTask& Task();

// The task's current drive and directories as they were when it was made, to be put back.
class KeptCurrentPlace {
 public:
  KeptCurrentPlace() : drive_(Task().currentDrive), directories_(Task().directories) {}
  void PutBack() const {
    Task().currentDrive = drive_;
    Task().directories = directories_;
  }

 private:
  int drive_;
  decltype(DosTask::directories) directories_;
};
// The current drive and directories afresh from the host's current directory.
void RestartTaskDirectories();
// The drive table rebuilt from the defaults, the settings file and the environment as they are
// now, and the task's current drive and directories started afresh on it.
void ResetDrives();

void SetLastDosError(WORD code);

}  // namespace kernel
