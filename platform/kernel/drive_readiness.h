// A mapped drive whose host directory is missing is a drive that is not ready: DOS raises a
// critical error, which asks the user (Retry, Cancel) unless the error mode makes it fail.
#pragma once

#include <sys/stat.h>

namespace kernel {

enum class CriticalErrors { Ask, Fail };

// True once the drive's directory is there, what the host said of it then in `found` when
// given; false when it is not and the error was failed or cancelled. Drive numbers are 0 = A.
bool WaitUntilDriveReady(int drive, CriticalErrors handling, struct stat* found = nullptr);

}  // namespace kernel
