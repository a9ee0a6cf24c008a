#include "kernel/dos_task.h"

#include <filesystem>

#include "kernel/dos_paths.h"
#include "kernel/drives.h"
#include "kernel/kernel_state.h"

namespace kernel {
namespace {

// What a program started in a directory needs below it: a subdirectory and a file name
// ("\DISK1\SETUP.EXE"), so that an installer started beside its disks reaches every file.
constexpr std::size_t kRoomBelowStartDirectory = 24;

// A host directory too deep for DOS, or too deep to leave that room below it, becomes the root
// of a drive of its own, the last free letter, as a user would have substituted a drive for it.
std::optional<std::string> SubstitutedDrive(const std::filesystem::path& directory) {
  for (char letter = 'Y'; letter > 'C'; --letter) {
    if (DriveHostDirectory(letter)) continue;
    MapDrive(letter, directory);
    return std::string{letter, ':', '\\'};
  }
  return std::nullopt;
}

// The host's current directory in DOS form, else the root of C:, else of the first drive.
void StartFromHostDirectory(DosTask& task) {
  task.directories = {};
  std::error_code error;
  const auto here = std::filesystem::current_path(error);
  auto dos = error ? std::nullopt : DosPathFromHost(here.string());
  if (dos && dos->size() - 3 > kLongestCurrentDirectory - kRoomBelowStartDirectory) dos = SubstitutedDrive(here);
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

// Made on first use, as DOS made it when the task started.
struct StartedTask {
  DosTask task;
  StartedTask() { StartFromHostDirectory(task); }
};

}  // namespace

DosTask& Task() { return Kernel().dosTask.Get<StartedTask>().task; }

void RestartTaskDirectories() { StartFromHostDirectory(Task()); }

void ResetDrives() {
  RebuildDriveTable();
  RestartTaskDirectories();
}

void SetLastDosError(WORD code) { Task().lastError = code; }

}  // namespace kernel
