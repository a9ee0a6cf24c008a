/*
 * A drive counts as ready when its host directory exists, and the user may be asked again and
 * again until it does or the answer is not Retry. The installed prompt is held in the kernel's
 * state.
 */
#include "kernel/critical_error.h"

#include <sys/stat.h>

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

bool HostDirectoryPresent(int drive, struct stat& info) {
  const auto& directory = DriveDirectory(drive);
  return directory && ::stat(directory->c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

void SetCriticalErrorPrompt(CriticalErrorPrompt prompt) { InstalledPrompt() = prompt; }

// `found` receives the directory's stat and is meaningful only when the result is true.
bool WaitUntilDriveReady(int drive, CriticalErrors handling, struct stat* found) {
  struct stat info;
  while (!HostDirectoryPresent(drive, found ? *found : info)) {
    // The task's error mode and the prompt are read anew in each round, so a change made while the
    // user was being asked takes effect.
    const bool mayAsk = handling == CriticalErrors::Ask && !(Task().errorMode & SEM_FAILCRITICALERRORS);
    const auto prompt = InstalledPrompt();
    if (!mayAsk || !prompt) return false;
    const std::string message = std::string("Drive ") + DriveLetter(drive) + ": is not ready";
    if (prompt(message) != CriticalErrorAnswer::Retry) return false;
  }
  return true;
}

}  // namespace kernel
