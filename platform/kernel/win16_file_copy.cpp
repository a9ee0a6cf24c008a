#include "kernel/win16_file_copy.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "kernel/disk_fault_plan.h"
#include "kernel/dos_codes.h"
#include "kernel/file_opening.h"
#include "kernel/kernel_state.h"
#include "kernel/open_files.h"

namespace {

bool SwitchedOffByTheEnvironment() {
  const char* setting = std::getenv("WIN16_KERNEL_COPY");
  return setting && std::strcmp(setting, "off") == 0;
}

// Read once for each platform, the first time it copies: a copy asks twice a file, and reading
// the environment each time cost more than the rest of the call's own work.
struct KernelCopySetting {
  bool switchedOff = SwitchedOffByTheEnvironment();
};

KernelCopySetting& Setting() { return kernel::Kernel().kernelCopy.Get<KernelCopySetting>(); }

}  // namespace

LONG Win16CopyFileBytes(HFILE source, HFILE destination, LONG count) {
  const kernel::OpenFile* from = kernel::FindOpenFile(source);
  const kernel::OpenFile* to = kernel::FindOpenFile(destination);
  if (!from || !to || count < 0) return kernel::FailWith(ERROR_INVALID_HANDLE);
  if (!from->canRead || !to->canWrite) return kernel::FailWith(ERROR_ACCESS_DENIED);
  if (Setting().switchedOff || kernel::PlannedTransferFault() || kernel::PlannedKernelCopyRefusal()) {
    return kernel::FailWith(ERROR_INVALID_FUNCTION);
  }
  kernel::NoteWrite();
  for (;;) {
    const ssize_t moved = ::copy_file_range(from->fd.get(), nullptr, to->fd.get(), nullptr,
                                            static_cast<std::size_t>(count), 0);
    if (moved >= 0) return static_cast<LONG>(moved);
    if (errno != EINTR) return kernel::FailWith(ERROR_INVALID_FUNCTION);
  }
}
