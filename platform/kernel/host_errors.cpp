/*
 * Maps an errno value to a DOS error code in one stateless switch.
 */
#include "kernel/host_errors.h"

#include <cerrno>

#include "kernel/dos_codes.h"

namespace kernel {

WORD DosErrorFromErrno(int hostError, WORD fallback) {
  switch (hostError) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    // These merge, so a caller cannot tell an existing name from a missing permission.
    case EACCES: case EPERM: case EISDIR: case EEXIST: case ENOTEMPTY: return ERROR_ACCESS_DENIED;
    case EMFILE: case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case ENOSPC: case EDQUOT: return ERROR_HANDLE_DISK_FULL;
    case EBUSY: return ERROR_SHARING_VIOLATION;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    // The caller decides what unlisted values mean: EIO from CutAtPosition's ftruncate becomes
    // ERROR_ACCESS_DENIED.
    default: return fallback;
  }
}

}  // namespace kernel
