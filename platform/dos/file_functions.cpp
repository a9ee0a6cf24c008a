#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "dos/dos_functions.h"
#include "dos/dos_time.h"
#include "kernel/disk_fault_plan.h"
#include "kernel/dos_path_resolver.h"
#include "kernel/file_attributes.h"
#include "kernel/host_errors.h"
#include "kernel/open_files.h"
#include "kernel/side_files.h"

namespace dos {
namespace {

kernel::DosResult<kernel::HostTarget> Resolve(void* path) {
  if (!path) return kernel::DosError{ERROR_PATH_NOT_FOUND};
  return kernel::ResolveDosPath(static_cast<const char*>(path));
}

void GetFileDateTime(DosRegisters& registers, const kernel::OpenFile& file) {
  struct stat info;
  if (::fstat(file.fd.get(), &info) != 0) return Fail(registers, ERROR_INVALID_HANDLE);
  const std::time_t written = file.lastWriteTime ? file.lastWriteTime->tv_sec : info.st_mtime;
  const PackedDateTime packed = PackDateTime(written);
  registers.cx = packed.time;
  registers.dx = packed.date;
  Succeed(registers);
}

void SetFileDateTime(DosRegisters& registers, kernel::OpenFile& file) {
  const struct timespec written = {UnpackDateTime({registers.dx, registers.cx}), 0};
  const struct timespec times[2] = {{0, UTIME_OMIT}, written};
  if (::futimens(file.fd.get(), times) != 0) return Fail(registers, kernel::DosErrorFromErrno(errno, ERROR_ACCESS_DENIED));
  file.lastWriteTime = written;
  file.writesWhenTimeGiven = kernel::TaskWrites();
  Succeed(registers);
}

// A file system that cannot refuse to replace (EINVAL) gets a plain rename: the caller has
// just found the new name free.
bool RenameWithoutReplacing(int fromDirectory, const std::filesystem::path& from, int toDirectory,
                            const std::filesystem::path& to) {
  if (::renameat2(fromDirectory, from.c_str(), toDirectory, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  return errno == EINVAL && ::renameat(fromDirectory, from.c_str(), toDirectory, to.c_str()) == 0;
}

}  // namespace

void DeleteFile(DosRegisters& registers) {
  const auto target = Resolve(registers.dsdx);
  if (!target) return Fail(registers, target.error());
  struct stat info;
  if (!target->exists || !target->Stat(info)) return Fail(registers, ERROR_FILE_NOT_FOUND);
  if (!S_ISREG(info.st_mode) || kernel::IsHostReadOnly(info)) return Fail(registers, ERROR_ACCESS_DENIED);
  if (const WORD error = kernel::RemoveHostEntry(*target, 0)) return Fail(registers, error);
  Succeed(registers);
}

// AL 0 reads the attributes into CX, AL 1 sets them from CX.
void FileAttributes(DosRegisters& registers) {
  const auto target = Resolve(registers.dsdx);
  if (!target) return Fail(registers, target.error());
  if (!target->exists) return Fail(registers, ERROR_FILE_NOT_FOUND);
  if (registers.al() == 0) {
    struct stat info;
    if (!target->Stat(info)) return Fail(registers, ERROR_FILE_NOT_FOUND);
    registers.cx = kernel::DosAttributesOf(target->host, info);
    return Succeed(registers);
  }
  if (registers.al() != 1) return Fail(registers, ERROR_INVALID_FUNCTION);
  if (const WORD error = kernel::WriteDosAttributes(*target, registers.cx)) return Fail(registers, error);
  Succeed(registers);
}

// DS:DX the old name, ES:DI the new one, on the same drive; the new name must not exist.
void RenameFile(DosRegisters& registers) {
  const auto from = Resolve(registers.dsdx);
  if (!from) return Fail(registers, from.error());
  const auto to = Resolve(registers.esdi);
  if (!to) return Fail(registers, to.error());
  if (!from->exists || from->IsRoot()) return Fail(registers, ERROR_FILE_NOT_FOUND);
  if (from->drive != to->drive) return Fail(registers, ERROR_NOT_SAME_DEVICE);
  if (to->exists || !to->creatable || kernel::PlannedRenameFault()) return Fail(registers, ERROR_ACCESS_DENIED);
  const auto fromDirectory = kernel::OpenParentDirectory(*from);
  if (!fromDirectory) return Fail(registers, fromDirectory.error());
  const auto toDirectory = kernel::OpenParentDirectory(*to);
  if (!toDirectory) return Fail(registers, toDirectory.error());
  // The new name must hold nothing, not even what DOS cannot see (a link the drive does not
  // let it follow), which a plain rename would replace.
  if (!RenameWithoutReplacing(fromDirectory->get(), from->HostName(), toDirectory->get(), to->HostName())) {
    return Fail(registers, kernel::DosErrorFromErrno(errno, ERROR_ACCESS_DENIED));
  }
  kernel::FlushDirectoryOf(to->host);
  Succeed(registers);
}

// AL 0 gets the last-write time and date of handle BX into CX and DX, AL 1 sets them.
void FileDateTime(DosRegisters& registers) {
  kernel::OpenFile* file = kernel::FindOpenFile(registers.bx);
  if (!file) return Fail(registers, ERROR_INVALID_HANDLE);
  if (registers.al() == 0) return GetFileDateTime(registers, *file);
  if (registers.al() == 1) return SetFileDateTime(registers, *file);
  Fail(registers, ERROR_INVALID_FUNCTION);
}

void CommitFile(DosRegisters& registers) {
  kernel::OpenFile* file = kernel::FindOpenFile(registers.bx);
  if (!file) return Fail(registers, ERROR_INVALID_HANDLE);
  if (kernel::PlannedFlushFault()) return Fail(registers, ERROR_WRITE_FAULT);
  if (::fsync(file->fd.get()) != 0) return Fail(registers, kernel::DosErrorFromErrno(errno, ERROR_WRITE_FAULT));
  Succeed(registers);
}

}  // namespace dos
