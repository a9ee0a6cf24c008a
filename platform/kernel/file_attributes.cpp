#include "kernel/file_attributes.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "kernel/ansi_case.h"
#include "kernel/dos_codes.h"
#include "kernel/host_listings.h"
#include "kernel/host_path.h"

namespace kernel {
namespace {

constexpr const char* kAttributeName = "user.win16.attributes";
constexpr WORD kKeptBits = DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM | DOS_ATTR_ARCHIVE;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

mode_t ReadUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

mode_t CurrentUmask() { return KeptUmask(ReadUmask); }

// getxattrat(2), which Linux has from 6.13 on, under the number every architecture gives it.
constexpr long kGetXattrAt = 464;
struct XattrArguments {
  std::uint64_t value;
  std::uint32_t size;
  std::uint32_t flags;
};

// The stored byte of an entry of the directory open as `directoryFd` (AT_FDCWD: `host` is
// looked up by its path); -1 when there is none. A host without getxattrat, or one that
// refuses it, is asked by the path.
ssize_t ReadStoredByte(int directoryFd, const std::string& host, unsigned char& stored) {
  if (directoryFd != AT_FDCWD) {
    XattrArguments arguments{reinterpret_cast<std::uintptr_t>(&stored), 1, 0};
    const std::string name(HostFileName(host));
    const long length =
        ::syscall(kGetXattrAt, directoryFd, name.c_str(), 0, kAttributeName, &arguments, sizeof arguments);
    if (length >= 0 || (errno != ENOSYS && errno != EPERM)) return length;
  }
  return ::getxattr(host.c_str(), kAttributeName, &stored, 1);
}

WORD StoredBits(int directoryFd, const std::string& host, bool directory) {
  unsigned char stored = 0;
  if (ReadStoredByte(directoryFd, host, stored) == 1) return stored & kKeptBits;
  return directory ? 0 : DOS_ATTR_ARCHIVE;
}

// The file an O_PATH descriptor holds, by a name that leads to it and to nothing else whatever
// happens to its path meanwhile.
std::string HeldFile(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool StoreBits(const std::string& file, WORD bits) {
  const unsigned char stored = static_cast<unsigned char>(bits & kKeptBits);
  if (::setxattr(file.c_str(), kAttributeName, &stored, 1, 0) == 0) return true;
  // A host without extended attributes can keep only the default: archive alone.
  return (bits & kKeptBits) == DOS_ATTR_ARCHIVE;
}

}  // namespace

bool IsHostReadOnly(const struct stat& info) {
  const HostUser user = KeptUser([] { return HostUser{::geteuid(), ::getegid()}; });
  if (user.uid == 0) return (info.st_mode & kWriteBits) == 0;
  if (info.st_uid == user.uid) return (info.st_mode & S_IWUSR) == 0;
  if (info.st_gid == user.gid) return (info.st_mode & S_IWGRP) == 0;
  return (info.st_mode & S_IWOTH) == 0;
}

WORD DosAttributesOf(const std::string& host, const struct stat& info) {
  return DosAttributesOfEntry(AT_FDCWD, host, info);
}

WORD DosAttributesOfEntry(int directoryFd, const std::string& host, const struct stat& info) {
  const bool directory = S_ISDIR(info.st_mode);
  WORD attributes = StoredBits(directoryFd, host, directory);
  if (directory) attributes |= DOS_ATTR_DIRECTORY;
  if (IsHostReadOnly(info)) attributes |= DOS_ATTR_READONLY;
  if (HostFileName(host).starts_with('.')) attributes |= DOS_ATTR_HIDDEN;
  return attributes;
}

WORD WriteDosAttributes(const HostTarget& target, WORD attributes) {
  if (attributes & (DOS_ATTR_DIRECTORY | DOS_ATTR_VOLUME)) return ERROR_ACCESS_DENIED;
  // A host name beginning with '.' is hidden by its name, which DOS cannot change.
  const bool hiddenByName = HostFileName(target.host).starts_with('.');
  if (hiddenByName && !(attributes & DOS_ATTR_HIDDEN)) return ERROR_ACCESS_DENIED;
  // Opened as the file calls open it, following a link the drive admits and checked after.
  const UniqueFd fd(::open(target.host.c_str(), O_PATH | O_CLOEXEC));
  if (!fd || !target.confinement.Holds(fd.get())) return ERROR_FILE_NOT_FOUND;
  const std::string file = HeldFile(fd.get());
  struct stat info;
  if (::fstat(fd.get(), &info) != 0) return ERROR_FILE_NOT_FOUND;
  const mode_t permissions = info.st_mode & 07777;
  mode_t wanted = permissions;
  if (attributes & DOS_ATTR_READONLY) {
    wanted &= ~kWriteBits;
  } else if (IsHostReadOnly(info)) {
    wanted |= S_IWUSR | (kWriteBits & ~CurrentUmask());
  }
  if (wanted != permissions && ::chmod(file.c_str(), wanted) != 0) return ERROR_ACCESS_DENIED;
  return StoreBits(file, attributes) ? 0 : ERROR_ACCESS_DENIED;
}

mode_t CreationMode(std::string_view dosName, WORD attributes) {
  const auto dot = dosName.rfind('.');
  const auto extension = dot == std::string_view::npos ? std::string_view() : dosName.substr(dot + 1);
  const bool executable = IsAnsiUpperOf(extension, "EXE") || IsAnsiUpperOf(extension, "COM") || IsAnsiUpperOf(extension, "BAT");
  mode_t mode = executable ? 0777 : 0666;
  if (attributes & DOS_ATTR_READONLY) mode &= ~kWriteBits;
  return mode & ~CurrentUmask();
}

void KeepCreationAttributes(int fd, WORD attributes, bool recreated) {
  const unsigned char stored = static_cast<unsigned char>((attributes & kKeptBits) | DOS_ATTR_ARCHIVE);
  if (stored == DOS_ATTR_ARCHIVE) {
    if (recreated) ::fremovexattr(fd, kAttributeName);
  } else {
    ::fsetxattr(fd, kAttributeName, &stored, 1, 0);
  }
}

}  // namespace kernel
