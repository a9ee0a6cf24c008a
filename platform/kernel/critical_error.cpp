#include "kernel/critical_error.h"

#include <system_error>

#include "kernel/dos_task.h"
#include "kernel/drive_readiness.h"
#include "kernel/kernel_state.h"
#include "kernel/system.h"

namespace kernel {
namespace {

struct InstalledPromptState {
  CriticalErrorPrompt prompt = nullptr;
};

CriticalErrorPrompt& InstalledPrompt() { return Kernel().criticalError.Get<InstalledPromptState>().prompt; }

bool HostDirectoryPresent(int drive) {
  const auto directory = DriveDirectory(drive);
  std::error_code error;
  return directory && std::filesystem::is_directory(*directory, error);
}

}  // namespace

void SetCriticalErrorPrompt(CriticalErrorPrompt prompt) { InstalledPrompt() = prompt; }

bool WaitUntilDriveReady(int drive, CriticalErrors handling) {
  while (!HostDirectoryPresent(drive)) {
    const bool mayAsk = handling == CriticalErrors::Ask && !(Task().errorMode & SEM_FAILCRITICALERRORS);
    const auto prompt = InstalledPrompt();
    if (!mayAsk || !prompt) return false;
    const std::string message = std::string("Drive ") + DriveLetter(drive) + ": is not ready";
    if (prompt(message) != CriticalErrorAnswer::Retry) return false;
  }
  return true;
}

}  // namespace kernel
