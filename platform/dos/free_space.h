// Free space in the figures of DOS function 36h.
//
// DOS multiplies sectors per cluster by bytes per sector into 16 bits, counts clusters in 16
// bits and programs multiply it all into a signed 32-bit byte count. Host volumes are far
// larger, so the figures are chosen to stay inside all three: 512-byte sectors, clusters of
// the host's block size doubled as far as 32768 bytes until the volume's clusters fit 16 bits,
// and cluster counts held at 65535. A large volume thus reports 65535 clusters of 32 KB,
// 2147450880 bytes: less than the truth but never a wrapped, small or negative figure, so a
// check for enough room passes whenever the true room would.
#pragma once

#include "kernel/disk_faults.h"
#include "types.h"

namespace dos {

struct FreeSpaceFigures {
  WORD sectorsPerCluster = 0;
  WORD freeClusters = 0;
  WORD bytesPerSector = 0;
  WORD totalClusters = 0;
};

FreeSpaceFigures FreeSpaceFromHost(const kernel::HostVolumeFigures& volume);

}  // namespace dos
