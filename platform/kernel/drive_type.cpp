#include "kernel/drive_table.h"
#include "kernel/files.h"

// Drives A: and B: were the floppy drives; every other mapped drive counts as a fixed disk.
UINT GetDriveType(int drive) {
  if (!kernel::DriveDirectory(drive)) return 0;
  return drive < 2 ? DRIVE_REMOVABLE : DRIVE_FIXED;
}
