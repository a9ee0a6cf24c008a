/*
 * Serves the DOS calls that make, remove, change and report directories, on top of host
 * directories. The functions that take a path resolve it through PathArgument, test the target,
 * act, and end in Succeed or Fail. The current directories are kept per drive in kernel::Task() as
 * text without drive and leading '\'; changing one never changes the host process's own directory.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dos/dos_functions.h"
#include "kernel/dos_path_resolver.h"
#include "kernel/dos_task.h"
#include "kernel/host_errors.h"

namespace dos {
namespace {

bool IsDirectory(const kernel::HostTarget& target) {
  struct stat info;
  return target.exists && target.Stat(info) && S_ISDIR(info.st_mode);
}

// Drops three characters, so "H:\CLASSES" leaves "CLASSES" and "H:\" leaves an empty string, the
// form in which a root is stored. A shorter path would make substr throw.
std::string BelowRoot(const kernel::HostTarget& target) {
  const std::string path = target.DosPath();
  return path.substr(3);
}

// Resolves the path in DS:DX, failing the call when it cannot be resolved.
std::optional<kernel::HostTarget> PathArgument(DosRegisters& registers) {
  const auto* path = static_cast<const char*>(registers.dsdx);
  if (!path) {
    Fail(registers, ERROR_PATH_NOT_FOUND);
    return std::nullopt;
  }
  // An empty result means Fail has already been called, so callers simply return.
  auto target = kernel::ResolveDosPath(path);
  if (!target) {
    Fail(registers, target.error());
    return std::nullopt;
  }
  return std::move(*target);
}

}  // namespace

void MakeDirectory(DosRegisters& registers) {
  const auto target = PathArgument(registers);
  if (!target) return;
  // Comes before the `creatable` test, so a name already taken gives "access denied" and not "path
  // not found".
  if (target->exists || target->device || target->IsRoot()) return Fail(registers, ERROR_ACCESS_DENIED);
  if (!target->creatable) return Fail(registers, ERROR_PATH_NOT_FOUND);
  const auto parent = kernel::OpenParentDirectory(*target);
  if (!parent) return Fail(registers, parent.error());
  // Created relative to the opened parent, not through a full host path; the process's umask still
  // reduces 0777.
  if (::mkdirat(parent->get(), target->HostName().c_str(), 0777) != 0) {
    // ENOENT here means the parent is gone, for instance removed after it was opened, and DOS
    // calls that a missing path.
    return Fail(registers, errno == ENOENT ? ERROR_PATH_NOT_FOUND : kernel::DosErrorFromErrno(errno, ERROR_ACCESS_DENIED));
  }
  const int watch = target->parent ? target->parent->Watch() : -1;
  // Noted only once the directory exists, so a failed mkdirat leaves no record of it.
  kernel::NoteCreatedEntry(parent->get(), watch, target->HostName());
  Succeed(registers);
}

void RemoveDirectory(DosRegisters& registers) {
  const auto target = PathArgument(registers);
  if (!target) return;
  // A plain file is answered like a missing name.
  if (!IsDirectory(*target)) return Fail(registers, ERROR_PATH_NOT_FOUND);
  // Compared with the current directory of the target's own drive, which need not be the current
  // drive. The root needs its own test, as it may not be removed even while another directory is
  // current.
  if (target->IsRoot() || kernel::Task().directories[target->drive] == BelowRoot(*target)) {
    return Fail(registers, ERROR_CURRENT_DIRECTORY);
  }
  if (const WORD error = kernel::RemoveHostEntry(*target, AT_REMOVEDIR)) return Fail(registers, error);
  Succeed(registers);
}

// Changes the current directory of the path's drive; the current drive stays.
void ChangeDirectory(DosRegisters& registers) {
  const auto target = PathArgument(registers);
  if (!target) return;
  const std::string directory = BelowRoot(*target);
  if (!IsDirectory(*target) || directory.size() > kernel::kLongestCurrentDirectory) return Fail(registers, ERROR_PATH_NOT_FOUND);
  // Stored only after both tests, so a failed call keeps the old directory.
  kernel::Task().directories[target->drive] = directory;
  Succeed(registers);
}

// Writes the directory without drive and leading '\' into DS:SI's 64 bytes.
void GetCurrentDirectory(DosRegisters& registers) {
  const int dl = LOBYTE(registers.dx);
  // DL counts from 1 for A with 0 for the current drive, while the task counts from 0: DL 3
  // becomes drive 2.
  const int drive = dl == 0 ? kernel::Task().currentDrive : dl - 1;
  if (!kernel::DriveDirectory(drive)) return Fail(registers, ERROR_INVALID_DRIVE);
  auto* buffer = static_cast<char*>(registers.dssi);
  if (!buffer) return Fail(registers, ERROR_INVALID_DATA);
  const std::string& directory = kernel::Task().directories[drive];
  // The cap plus the NUL must fit the caller's 64 bytes, so kLongestCurrentDirectory may not
  // exceed 63.
  const std::size_t length = std::min(directory.size(), kernel::kLongestCurrentDirectory);
  std::memcpy(buffer, directory.data(), length);
  buffer[length] = '\0';
  registers.ax = 0x0100;  // as DOS leaves it on success
  Succeed(registers);
}

}  // namespace dos
