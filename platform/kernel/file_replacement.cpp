#include "kernel/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kernel/disk_fault_plan.h"
#include "kernel/dos_codes.h"
#include "kernel/file_attributes.h"
#include "kernel/host_errors.h"
#include "kernel/kept_copies.h"
#include "kernel/share_modes.h"

namespace kernel {
namespace {

constexpr Sharing kExclusive{.reads = true, .writes = true, .deniesReading = true, .deniesWriting = true};
constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;

struct Prepared {
  Replacement replacement;
  UniqueFd sideFd;
};

DosError HostError(WORD fallback) { return DosError{DosErrorFromErrno(errno, fallback)}; }

// Access control lists and the DOS attributes live in extended attributes.
bool CopyExtendedAttributes(int from, int to) {
  const ssize_t listed = ::flistxattr(from, nullptr, 0);
  if (listed < 0) return errno == ENOTSUP;
  std::vector<char> names(static_cast<std::size_t>(listed));
  const ssize_t size = ::flistxattr(from, names.data(), names.size());
  if (size < 0) return false;
  for (const char* name = names.data(); name < names.data() + size; name += std::strlen(name) + 1) {
    const ssize_t length = ::fgetxattr(from, name, nullptr, 0);
    if (length < 0) return false;
    std::vector<char> value(static_cast<std::size_t>(length));
    const ssize_t got = ::fgetxattr(from, name, value.data(), value.size());
    if (got < 0 || ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0) != 0) return false;
  }
  return true;
}

// Gives the side file what the file it replaces is besides its content; false when the host
// does not allow all of it. The owner goes first: a change of owner clears set-id bits.
bool TakeIdentity(int side, int original, const struct stat& info) {
  return ::fchown(side, info.st_uid, info.st_gid) == 0 && ::fchmod(side, info.st_mode & 07777) == 0 &&
         CopyExtendedAttributes(original, side);
}

// A host entry that DOS does not see under the name (a link the drive does not follow) is not
// the program's to replace.
DosResult<Prepared> ReplacementOfNewFile(const HostTarget& target) {
  auto file = FileBehindLinks(target);
  struct stat present;
  if (::lstat(file.c_str(), &present) == 0) return DosError{ERROR_ACCESS_DENIED};
  auto side = CreateSideFile(file.parent_path(), CreationMode(target.dosComponents.back(), 0));
  if (!side) return HostError(ERROR_ACCESS_DENIED);
  return Prepared{{std::move(file), {}, std::move(side->name), {}}, std::move(side->fd)};
}

// Replacing the file gives its name a new file. That keeps what the file was only when the
// name is its one name and the side file can take its owner, permissions and attributes;
// otherwise the new content goes into the file itself, and a complete copy waits in C:\KEPT.
DosResult<Prepared> ReplacementOfExistingFile(const HostTarget& target) {
  struct stat info;
  if (!target.Stat(info)) return HostError(ERROR_FILE_NOT_FOUND);
  if (!S_ISREG(info.st_mode) || IsHostReadOnly(info)) return DosError{ERROR_ACCESS_DENIED};
  auto file = FileBehindLinks(target);
  UniqueFd original(::open(file.c_str(), O_RDWR | O_CLOEXEC));
  if (!original) return HostError(ERROR_ACCESS_DENIED);
  if (!ClaimSharing(original.get(), kExclusive)) return DosError{ERROR_SHARING_VIOLATION};
  if (::fstat(original.get(), &info) != 0) return HostError(ERROR_ACCESS_DENIED);
  if (info.st_nlink == 1) {
    auto side = CreateSideFile(file.parent_path(), kPrivate);
    if (side && TakeIdentity(side->fd.get(), original.get(), info)) {
      return Prepared{{std::move(file), std::move(original), std::move(side->name), {}}, std::move(side->fd)};
    }
  }
  const auto kept = KeptCopyOf(file, target.dosComponents.back());
  if (!kept || !MakeKeptCopyFolder(*kept)) return DosError{ERROR_ACCESS_DENIED};
  auto side = CreateSideFile(kept->host.parent_path(), kPrivate);
  if (!side) return HostError(ERROR_ACCESS_DENIED);
  return Prepared{{std::move(file), std::move(original), std::move(side->name), kept->host}, std::move(side->fd)};
}

// rename(2), refusing to replace anything when `flags` says RENAME_NOREPLACE. A file system
// that does not know the flag (EINVAL) gets the same promise from link(2), which never
// replaces a name either.
int Rename(const std::filesystem::path& from, const std::filesystem::path& to, unsigned flags) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0) return 0;
  if (errno != EINVAL || flags != RENAME_NOREPLACE) return -1;
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  ::unlink(from.c_str());
  return 0;
}

// Renames the side file open as `fd`, complete and on the disk, over `destination`: the name
// holds the old file up to that instant and the new one from it. A side file without a name
// gets one first, beside `destination`, where it was made. `flags` is RENAME_NOREPLACE for a
// file that did not exist, whose name must still hold nothing, not even a link DOS cannot see.
WORD TakePlace(int fd, SideFileName& side, const std::filesystem::path& destination, unsigned flags) {
  if (PlannedRenameFault()) return ERROR_ACCESS_DENIED;
  if (side.path().empty()) {
    auto named = NameSideFile(fd, destination.parent_path());
    if (!named) return DosErrorFromErrno(errno, ERROR_ACCESS_DENIED);
    side = std::move(*named);
  }
  if (Rename(side.path(), destination, flags) != 0) return DosErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  side.Forget();
  FlushDirectoryOf(destination);
  return 0;
}

// A planned disk fault stops it as it stops _lwrite.
bool WriteAllAt(int fd, const char* bytes, std::size_t asked, off_t at) {
  const auto allowed = PlannedWriteSize(asked);
  if (!allowed) return false;
  for (std::size_t count = *allowed; count > 0;) {
    const ssize_t n = ::pwrite(fd, bytes, count, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    count -= static_cast<std::size_t>(n);
    at += n;
  }
  return *allowed == asked;
}

// The content of `from` becomes the content of `to`, cut to its length and on the disk.
bool RewriteInPlace(int from, int to) {
  NoteWrite();
  struct stat info;
  if (::fstat(from, &info) != 0) return false;
  std::array<char, 65536> buffer;
  for (off_t at = 0; at < info.st_size;) {
    const ssize_t n = ::pread(from, buffer.data(), buffer.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || !WriteAllAt(to, buffer.data(), static_cast<std::size_t>(n), at)) return false;
    at += n;
  }
  return ::ftruncate(to, info.st_size) == 0 && ::fsync(to) == 0;
}

}  // namespace

std::filesystem::path FileBehindLinks(const HostTarget& target) {
  std::error_code error;
  if (target.exists) {
    auto file = std::filesystem::canonical(target.host, error);
    if (!error) return file;
  }
  const auto directory = std::filesystem::canonical(HostParentPath(target.host), error);
  return error ? std::filesystem::path(target.host) : directory / target.HostName();
}

DosResult<HFILE> CreateReplacement(const HostTarget& target) {
  // A device is no file to replace: NUL would take the content and keep none of it.
  if (target.device) return DosError{ERROR_ACCESS_DENIED};
  if (target.IsRoot() || !target.creatable) return DosError{ERROR_PATH_NOT_FOUND};
  auto prepared = target.exists ? ReplacementOfExistingFile(target) : ReplacementOfNewFile(target);
  if (!prepared) return DosError{prepared.error()};
  OpenFile file;
  file.fd = std::move(prepared->sideFd);
  file.canWrite = true;
  file.replacement = std::move(prepared->replacement);
  const auto handle = AddOpenFile(std::move(file));
  if (!handle) return DosError{ERROR_TOO_MANY_OPEN_FILES};
  return *handle;
}

WORD CommitReplacement(OpenFile& file) {
  Replacement& replacement = *file.replacement;
  if (PlannedFlushFault() || ::fsync(file.fd.get()) != 0) return ERROR_WRITE_FAULT;
  if (!replacement.InPlace()) {
    const unsigned flags = replacement.original ? 0 : RENAME_NOREPLACE;
    return TakePlace(file.fd.get(), replacement.side, replacement.target, flags);
  }
  if (const WORD error = TakePlace(file.fd.get(), replacement.side, replacement.kept, 0)) return error;
  // The copy stays where it is when the rewrite fails: it is then the only whole new content.
  if (!RewriteInPlace(file.fd.get(), replacement.original.get())) return ERROR_WRITE_FAULT;
  ::unlink(replacement.kept.c_str());
  FlushDirectoryOf(replacement.kept);
  return 0;
}

}  // namespace kernel
