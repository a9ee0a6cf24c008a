// Test hooks: disks that fill up, fail to write or read, or report chosen free space.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/disk_fault_plan.h"

namespace kernel {

// _lwrite writes only `bytes` more bytes in all, then writes fewer than asked (a full disk:
// DOS reports no error, only the short count).
void SimulateDiskFull(std::uint64_t bytes);
// _lwrite fails with DOS error 29 (write fault) and writes nothing.
void SimulateWriteFault();
// Making written data durable (DOS function 68h, a file replacement's commit) fails with DOS
// error 29 (write fault).
void SimulateFlushFault();
// Renaming (DOS function 56h, a file replacement taking its file's place) fails with DOS error 5
// (access denied) and renames nothing.
void SimulateRenameFault();
// Making a new file fails with DOS error 5 (access denied), as in a directory that may not be
// written (which the host's root user could write in all the same).
void SimulateCreateFault();
// The next _lread fails with DOS error 30 (read fault) and reads nothing; later reads work,
// as after a disk that was read again.
void SimulateReadFault();
// Win16CopyFileBytes finds no way to copy inside the host's kernel, as on a file system without
// one, and declines.
void SimulateNoKernelCopy();

// Replaces the host's figures for one drive letter (nullopt: the host's own again).
void SimulateVolume(char letter, std::optional<HostVolumeFigures> figures);

void ClearDiskFaults();

}  // namespace kernel
