/*
 * The hooks set fields of one plan in the kernel's state, and the query functions read them when a
 * disk operation is about to happen. A planned fault stays in force until ClearDiskFaults, except
 * the read fault, which is used up when taken; the disk-full budget shrinks with each write.
 */
#include "kernel/disk_faults.h"

#include <algorithm>
#include <array>
#include <utility>

#include "kernel/disk_fault_plan.h"
#include "kernel/drive_table.h"
#include "kernel/kernel_state.h"

namespace kernel {
namespace {

struct DiskFaultPlan {
  // No value means no limit, while 0 means a disk already full.
  std::optional<std::uint64_t> bytesLeft;
  bool writeFault = false;
  bool flushFault = false;
  bool renameFault = false;
  bool createFault = false;
  bool readFault = false;
  bool kernelCopyRefusal = false;
  std::array<std::optional<HostVolumeFigures>, kDriveCount> volumes;
};

DiskFaultPlan& Plan() { return Kernel().diskFaults.Get<DiskFaultPlan>(); }

}  // namespace

void SimulateDiskFull(std::uint64_t bytes) { Plan().bytesLeft = bytes; }
void SimulateWriteFault() { Plan().writeFault = true; }
void SimulateFlushFault() { Plan().flushFault = true; }
void SimulateRenameFault() { Plan().renameFault = true; }
void SimulateCreateFault() { Plan().createFault = true; }
void SimulateReadFault() { Plan().readFault = true; }
void SimulateNoKernelCopy() { Plan().kernelCopyRefusal = true; }

void SimulateVolume(char letter, std::optional<HostVolumeFigures> figures) {
  // A letter without a drive number is ignored.
  if (const auto drive = DriveNumber(letter)) Plan().volumes[*drive] = figures;
}

void ClearDiskFaults() { Plan() = {}; }

std::optional<std::size_t> PlannedWriteSize(std::size_t asked) {
  auto& plan = Plan();
  // A write fault goes before the budget and leaves it untouched.
  if (plan.writeFault) return std::nullopt;
  if (!plan.bytesLeft) return asked;
  // With 100 bytes left, two writes of 60 get 60 and 40, and later ones get 0. The minimum is
  // taken in 64 bits, so a large budget is not cut short before the comparison.
  const auto allowed = static_cast<std::size_t>(std::min<std::uint64_t>(asked, *plan.bytesLeft));
  *plan.bytesLeft -= allowed;
  return allowed;
}

bool PlannedFlushFault() { return Plan().flushFault; }
bool PlannedRenameFault() { return Plan().renameFault; }
bool PlannedCreateFault() { return Plan().createFault; }
bool PlannedKernelCopyRefusal() { return Plan().kernelCopyRefusal; }

// Only looks, consuming nothing; a budget counts even while it has bytes left.
bool PlannedTransferFault() {
  const auto& plan = Plan();
  return plan.writeFault || plan.readFault || plan.bytesLeft.has_value();
}

bool TakePlannedReadFault() { return std::exchange(Plan().readFault, false); }

std::optional<HostVolumeFigures> SimulatedVolume(int drive) {
  if (drive < 0 || drive >= kDriveCount) return std::nullopt;
  return Plan().volumes[drive];
}

}  // namespace kernel
