// What the disk-fault test hooks planned, as the file calls and DOS read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kernel {

// What the host reports for a drive's volume; DOS function 36h derives its figures from it.
struct HostVolumeFigures {
  std::uint64_t blockSize = 0;
  std::uint64_t freeBlocks = 0;
  std::uint64_t totalBlocks = 0;
};

// How many of `asked` bytes a write may store (consuming them), or nullopt for a write fault.
std::optional<std::size_t> PlannedWriteSize(std::size_t asked);
bool PlannedFlushFault();
bool PlannedRenameFault();
bool PlannedCreateFault();
// Whether a read, write or full-disk fault waits for _lread or _lwrite.
bool PlannedTransferFault();
bool PlannedKernelCopyRefusal();
// Whether a read fault was planned; taking it clears it.
bool TakePlannedReadFault();
std::optional<HostVolumeFigures> SimulatedVolume(int drive);

}  // namespace kernel
