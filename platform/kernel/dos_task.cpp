#include "kernel/dos_task.h"

#include <filesystem>

#include "kernel/dos_paths.h"

namespace kernel {
namespace {

// The host's current directory in DOS form, else the root of C:, else of the first drive.
void StartFromHostDirectory(DosTask& task) {
  task.directories = {};
  std::error_code error;
  const auto here = std::filesystem::current_path(error);
  const auto dos = error ? std::nullopt : DosPathFromHost(here.string());
  if (dos) {
    task.currentDrive = *DriveNumber((*dos)[0]);
    task.directories[task.currentDrive] = dos->substr(3);
    return;
  }
  task.currentDrive = 'C' - 'A';
  for (int drive = 0; !DriveDirectory(task.currentDrive) && drive < kDriveCount; ++drive) {
    if (DriveDirectory(drive)) task.currentDrive = drive;
  }
}

}  // namespace

DosTask& Task() {
  static DosTask task = [] {
    DosTask fresh;
    StartFromHostDirectory(fresh);
    return fresh;
  }();
  return task;
}

void RestartTaskDirectories() { StartFromHostDirectory(Task()); }

void SetLastDosError(WORD code) { Task().lastError = code; }

}  // namespace kernel
