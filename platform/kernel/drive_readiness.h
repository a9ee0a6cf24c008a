// A mapped drive whose host directory is missing is a drive that is not ready: DOS raises a
// critical error, which asks the user (Retry, Cancel) unless the error mode makes it fail.
#pragma once

namespace kernel {

enum class CriticalErrors { Ask, Fail };

// True once the drive's directory is there; false when it is not and the error was failed
// or cancelled. Drive numbers are 0 = A.
bool WaitUntilDriveReady(int drive, CriticalErrors handling);

}  // namespace kernel
