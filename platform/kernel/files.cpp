#include "kernel/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "kernel/disk_fault_plan.h"
#include "kernel/dos_codes.h"
#include "kernel/dos_task.h"
#include "kernel/file_opening.h"
#include "kernel/host_errors.h"
#include "kernel/host_listings.h"
#include "kernel/open_files.h"

namespace {

using kernel::FailWith;

template <typename Open>
kernel::DosResult<HFILE> ResolveAndOpen(LPCSTR path, Open open) {
  const auto target = kernel::ResolveDosPath(path);
  if (!target) return kernel::DosError{target.error()};
  return open(*target);
}

// A listing moment may resolve a path as the host was at its first look; should the host have
// changed behind it since, a failure is taken as what it holds now only once the path has been
// resolved again, with the moment looking anew.
template <typename Open>
HFILE OpenThrough(LPCSTR path, Open open) {
  if (!path) return FailWith(ERROR_PATH_NOT_FOUND);
  auto handle = ResolveAndOpen(path, open);
  if (!handle && kernel::RenewMomentIfHostChanged()) handle = ResolveAndOpen(path, open);
  return handle ? *handle : FailWith(handle.error());
}

// Writes what the disk takes; a full disk ends the write early without an error, as DOS
// reports it by the short count alone.
UINT WriteSome(int fd, const char* bytes, std::size_t count) {
  std::size_t written = 0;
  while (written < count) {
    const ssize_t n = ::write(fd, bytes + written, count - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno != ENOSPC && errno != EDQUOT && written == 0) {
      return FailWith(ERROR_WRITE_FAULT);
    } else {
      break;
    }
  }
  return static_cast<UINT>(written);
}

UINT CutAtPosition(int fd) {
  const off_t position = ::lseek(fd, 0, SEEK_CUR);
  if (position < 0 || ::ftruncate(fd, position) != 0) {
    return FailWith(kernel::DosErrorFromErrno(errno, ERROR_ACCESS_DENIED));
  }
  return 0;
}

}  // namespace

HFILE _lopen(LPCSTR path, int mode) {
  return OpenThrough(path, [&](const kernel::HostTarget& target) {
    return kernel::OpenDosFile(target, static_cast<UINT>(mode));
  });
}

HFILE _lcreat(LPCSTR path, int attribute) {
  return OpenThrough(path, [&](const kernel::HostTarget& target) {
    return kernel::CreateDosFile(target, static_cast<WORD>(attribute));
  });
}

UINT _lread(HFILE handle, void* buffer, UINT count) {
  kernel::OpenFile* file = kernel::FindOpenFile(handle);
  if (!file) return FailWith(ERROR_INVALID_HANDLE);
  if (!file->canRead) return FailWith(ERROR_ACCESS_DENIED);
  if (kernel::TakePlannedReadFault()) return FailWith(ERROR_READ_FAULT);
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(file->fd.get(), bytes + done, count - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      return FailWith(ERROR_READ_FAULT);
    }
  }
  return static_cast<UINT>(done);
}

UINT _lwrite(HFILE handle, const void* buffer, UINT count) {
  kernel::OpenFile* file = kernel::FindOpenFile(handle);
  if (!file) return FailWith(ERROR_INVALID_HANDLE);
  if (!file->canWrite) return FailWith(ERROR_ACCESS_DENIED);
  kernel::NoteWrite();
  if (count == 0) return CutAtPosition(file->fd.get());
  const auto allowed = kernel::PlannedWriteSize(count);
  if (!allowed) return FailWith(ERROR_WRITE_FAULT);
  return WriteSome(file->fd.get(), static_cast<const char*>(buffer), *allowed);
}

LONG _llseek(HFILE handle, LONG offset, int origin) {
  kernel::OpenFile* file = kernel::FindOpenFile(handle);
  if (!file) return FailWith(ERROR_INVALID_HANDLE);
  const int fd = file->fd.get();
  long long base = 0;
  if (origin == 1) {
    base = ::lseek(fd, 0, SEEK_CUR);
  } else if (origin == 2) {
    struct stat info;
    base = ::fstat(fd, &info) == 0 ? info.st_size : -1;
  } else if (origin != 0) {
    return FailWith(ERROR_INVALID_FUNCTION);
  }
  // A position before the start, or past what a LONG can report, is refused and the file
  // stays where it was.
  const long long position = base + offset;
  if (base < 0 || position < 0 || position > LONG_MAX) return FailWith(ERROR_INVALID_FUNCTION);
  if (::lseek(fd, static_cast<off_t>(position), SEEK_SET) < 0) return FailWith(ERROR_INVALID_FUNCTION);
  return static_cast<LONG>(position);
}

HFILE _lclose(HFILE handle) {
  kernel::OpenFile* file = kernel::FindOpenFile(handle);
  if (!file) return FailWith(ERROR_INVALID_HANDLE);
  if (file->lastWriteTime && kernel::TaskWrites() != file->writesWhenTimeGiven) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, *file->lastWriteTime};
    ::futimens(file->fd.get(), times);
  }
  kernel::RemoveOpenFile(handle);
  return 0;
}
