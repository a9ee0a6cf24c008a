#include "kernel/file_opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "kernel/disk_fault_plan.h"
#include "kernel/dos_codes.h"
#include "kernel/dos_task.h"
#include "kernel/file_attributes.h"
#include "kernel/files.h"
#include "kernel/host_errors.h"
#include "kernel/host_listings.h"
#include "kernel/open_files.h"
#include "kernel/share_modes.h"

namespace kernel {
namespace {

constexpr UINT kAccessBits = 0x0007;
constexpr UINT kShareBits = 0x0070;

std::optional<Sharing> SharingOf(UINT mode) {
  const UINT access = mode & kAccessBits;
  const UINT share = mode & kShareBits;
  if (access > OF_READWRITE || share > OF_SHARE_DENY_NONE) return std::nullopt;
  Sharing sharing;
  sharing.reads = access != OF_WRITE;
  sharing.writes = access != OF_READ;
  sharing.deniesReading = share == OF_SHARE_EXCLUSIVE || share == OF_SHARE_DENY_READ;
  sharing.deniesWriting = share == OF_SHARE_EXCLUSIVE || share == OF_SHARE_DENY_WRITE;
  return sharing;
}

// The host file is always opened readable, because the sharing locks need a readable
// descriptor; whether the program may read is kept apart.
DosResult<HFILE> AddToTable(UniqueFd fd, const Sharing& sharing) {
  OpenFile file;
  file.fd = std::move(fd);
  file.canRead = sharing.reads;
  file.canWrite = sharing.writes;
  const auto handle = AddOpenFile(std::move(file));
  if (!handle) return DosError{ERROR_TOO_MANY_OPEN_FILES};
  return *handle;
}

// NUL reads as empty and takes every write; no other device is present, and opening one is
// refused as for a file the program may not have. Devices take no share locks.
DosResult<HFILE> OpenDevice(const HostTarget& target, const Sharing& sharing) {
  if (!target.IsNullDevice()) return DosError{ERROR_ACCESS_DENIED};
  UniqueFd fd(::open("/dev/null", O_RDWR | O_CLOEXEC));
  if (!fd) return DosError{DosErrorFromErrno(errno, ERROR_ACCESS_DENIED)};
  return AddToTable(std::move(fd), sharing);
}

// Opens an existing target, failing with `outside` when what was opened lies outside the drive.
// Through the directory that holds it, when the listing cache keeps that, a name that was no
// link is opened without following one: the file then lies in that directory, which was
// checked inside the drive when it was kept and whose way is watched. Otherwise, and for a link
// put in its place meanwhile, the link is followed as open(2) follows it and what was opened
// is checked once more.
DosResult<UniqueFd> OpenInside(const HostTarget& target, int flags, WORD outside) {
  // What the moment saw may have been put aside for a FIFO since, whose open would wait for a
  // writer: nothing waits, and what was opened is checked after.
  if (target.infoSeenThisMoment) flags |= O_NONBLOCK;
  const std::string name = target.HostName();
  if (target.parent && !target.mayBeLink) {
    UniqueFd fd(::openat(target.parent->fd->get(), name.c_str(), flags | O_NOFOLLOW));
    if (fd) return fd;
    if (errno != ELOOP) return DosError{DosErrorFromErrno(errno, ERROR_ACCESS_DENIED)};
  }
  UniqueFd fd(target.parent ? ::openat(target.parent->fd->get(), name.c_str(), flags)
                            : ::open(target.host.c_str(), flags));
  if (!fd) return DosError{DosErrorFromErrno(errno, ERROR_ACCESS_DENIED)};
  if (!target.confinement.Holds(fd.get())) return DosError{outside};
  return fd;
}

// What an open that went by an earlier look of the moment reached is still what that look
// allowed: a regular file, writable when it is to be written.
bool StillAsSeen(const HostTarget& target, int fd, bool writes) {
  if (!target.infoSeenThisMoment) return true;
  struct stat info;
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && !(writes && IsHostReadOnly(info));
}

// Only a name that holds nothing is created: one DOS cannot see (a link the drive does not
// let it follow) is taken, and is never created through.
DosResult<UniqueFd> CreateNew(const HostTarget& target, mode_t mode) {
  const auto directory = OpenParentDirectory(target);
  if (!directory) return DosError{directory.error()};
  const std::string name = target.HostName();
  UniqueFd fd(::openat(directory->get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
  if (!fd) return DosError{DosErrorFromErrno(errno, ERROR_ACCESS_DENIED)};
  NoteCreatedEntry(directory->get(), target.parent ? target.parent->Watch() : -1, name);
  return fd;
}

}  // namespace

DosResult<HFILE> OpenDosFile(const HostTarget& target, UINT mode) {
  const auto sharing = SharingOf(mode);
  if (!sharing) return DosError{ERROR_INVALID_ACCESS};
  if (target.device) return OpenDevice(target, *sharing);
  if (!target.exists) return DosError{ERROR_FILE_NOT_FOUND};
  struct stat info;
  if (!target.Stat(info)) return DosError{DosErrorFromErrno(errno, ERROR_FILE_NOT_FOUND)};
  if (!S_ISREG(info.st_mode)) return DosError{ERROR_ACCESS_DENIED};
  if (sharing->writes && IsHostReadOnly(info)) return DosError{ERROR_ACCESS_DENIED};
  auto fd = OpenInside(target, (sharing->writes ? O_RDWR : O_RDONLY) | O_CLOEXEC, ERROR_FILE_NOT_FOUND);
  if (!fd) return DosError{fd.error()};
  if (!StillAsSeen(target, fd->get(), sharing->writes)) return DosError{ERROR_ACCESS_DENIED};
  if (!ClaimSharing(fd->get(), *sharing)) return DosError{ERROR_SHARING_VIOLATION};
  return AddToTable(std::move(*fd), *sharing);
}

DosResult<HFILE> CreateDosFile(const HostTarget& target, WORD attributes) {
  if (target.device) return OpenDevice(target, Sharing{.reads = true, .writes = true});
  if (target.IsRoot() || !target.creatable) return DosError{ERROR_PATH_NOT_FOUND};
  if (!target.exists && PlannedCreateFault()) return DosError{ERROR_ACCESS_DENIED};
  struct stat info;
  if (target.exists) {
    if (!target.Stat(info)) return DosError{DosErrorFromErrno(errno, ERROR_ACCESS_DENIED)};
    if (!S_ISREG(info.st_mode) || IsHostReadOnly(info)) return DosError{ERROR_ACCESS_DENIED};
  }
  const mode_t mode = CreationMode(target.dosComponents.back(), attributes);
  auto opened = target.exists ? OpenInside(target, O_RDWR | O_CLOEXEC, ERROR_ACCESS_DENIED) : CreateNew(target, mode);
  if (!opened) return DosError{opened.error()};
  UniqueFd fd = std::move(*opened);
  if (target.exists && !StillAsSeen(target, fd.get(), true)) return DosError{ERROR_ACCESS_DENIED};
  // Cut only once the sharing allows it: a file another handle denies writing stays whole. A
  // file just made is empty already, and cutting it anyway would make the host write all that
  // follows out to the disk at its close.
  // A create that the sharing refuses is denied access, as DOS's create reports every refusal.
  Sharing sharing{.reads = true, .writes = true};
  if (!ClaimSharing(fd.get(), sharing)) return DosError{ERROR_ACCESS_DENIED};
  if (target.exists) {
    NoteWrite();
    if (::ftruncate(fd.get(), 0) != 0) return DosError{DosErrorFromErrno(errno, ERROR_ACCESS_DENIED)};
    ::fchmod(fd.get(), mode);
  }
  KeepCreationAttributes(fd.get(), attributes, target.exists);
  return AddToTable(std::move(fd), sharing);
}

HFILE FailWith(WORD code) {
  SetLastDosError(code);
  return HFILE_ERROR;
}

}  // namespace kernel
