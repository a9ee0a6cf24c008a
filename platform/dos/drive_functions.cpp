#include <sys/statvfs.h>

#include "dos/dos_functions.h"
#include "dos/free_space.h"
#include "kernel/disk_fault_plan.h"
#include "kernel/dos_task.h"
#include "kernel/drive_readiness.h"

namespace dos {
namespace {

// DL of 36h and 47h: 0 the current drive, 1 = A.
int DriveFromDl(const DosRegisters& registers) {
  const int dl = LOBYTE(registers.dx);
  return dl == 0 ? kernel::Task().currentDrive : dl - 1;
}

std::optional<kernel::HostVolumeFigures> HostVolume(int drive) {
  if (const auto simulated = kernel::SimulatedVolume(drive)) return simulated;
  struct statvfs volume;
  if (::statvfs(kernel::DriveDirectory(drive)->c_str(), &volume) != 0) return std::nullopt;
  return kernel::HostVolumeFigures{volume.f_frsize, volume.f_bavail, volume.f_blocks};
}

}  // namespace

// DOS answers with the number of drive letters there are, whether the drive exists or not.
void SelectDrive(DosRegisters& registers) {
  const int drive = LOBYTE(registers.dx);
  if (kernel::DriveDirectory(drive)) kernel::Task().currentDrive = drive;
  registers.setAl(kernel::kDriveCount);
  Succeed(registers);
}

void GetDrive(DosRegisters& registers) {
  registers.setAl(static_cast<BYTE>(kernel::Task().currentDrive));
  Succeed(registers);
}

// An invalid drive, or one not ready, reports 0xFFFF sectors per cluster and no carry.
void GetFreeSpace(DosRegisters& registers) {
  const int drive = DriveFromDl(registers);
  const bool usable = kernel::DriveDirectory(drive) && kernel::WaitUntilDriveReady(drive, kernel::CriticalErrors::Ask);
  const auto volume = usable ? HostVolume(drive) : std::nullopt;
  if (!volume) {
    registers.ax = 0xFFFF;
    Succeed(registers);
    return;
  }
  const FreeSpaceFigures figures = FreeSpaceFromHost(*volume);
  registers.ax = figures.sectorsPerCluster;
  registers.bx = figures.freeClusters;
  registers.cx = figures.bytesPerSector;
  registers.dx = figures.totalClusters;
  Succeed(registers);
}

}  // namespace dos
