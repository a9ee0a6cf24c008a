// DOS paths of the task onto host paths.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/dos_result.h"
#include "kernel/drive_readiness.h"
#include "kernel/host_listings.h"
#include "kernel/host_path.h"
#include "kernel/link_confinement.h"
#include "kernel/unique_fd.h"

namespace kernel {

// A DOS path made absolute against the task's current drive and directory. '/' counts as '\';
// "." is dropped and ".." goes up, never above the drive's root.
struct DosLocation {
  int drive = 0;  // 0 = A
  std::vector<std::string> components;
};
// Fails with 15 for a drive letter that is not a letter, 3 for an empty path.
DosResult<DosLocation> ParseDosPath(std::string_view path);

// An open directory, shared with the listing cache when it keeps it.
class DirectoryFd {
 public:
  explicit DirectoryFd(std::shared_ptr<const UniqueFd> fd) : fd_(std::move(fd)) {}
  int get() const { return fd_->get(); }

 private:
  std::shared_ptr<const UniqueFd> fd_;
};

struct HostTarget {
  int drive = 0;
  // The DOS names of the components, the last as it exists or as it would be created.
  std::vector<std::string> dosComponents;
  std::string host;  // see host_path.h
  bool exists = false;
  // False when the last component does not exist and is no name DOS could create.
  bool creatable = true;
  // The last component names one of DOS's devices (dosComponents.back() is its name); it is
  // then neither an existing file nor creatable, and `host` is empty.
  bool device = false;
  bool IsNullDevice() const { return device && dosComponents.back() == "NUL"; }
  // What the host said of `host` while it was resolved (following a symbolic link), when it did.
  std::optional<struct stat> info;
  // Where the drive's links may lead; what is opened is checked against it once more.
  LinkConfinement confinement;
  // The directory that holds `host`, as the listing cache keeps it, when it does.
  std::shared_ptr<const KeptDirectory> parent;
  // False when the host said the last component is no symbolic link.
  bool mayBeLink = true;
  // True when `info` is what an earlier look of the listing moment said of the last component
  // (win16_listing_cache.h), which what is opened is then checked against once more.
  bool infoSeenThisMoment = false;

  std::string DosPath() const;  // "C:\DIR\FILE.EXT"
  std::string HostName() const { return std::string(HostFileName(host)); }  // the last component
  // stat(2) of `host`, answered from `info` when it is known, so that one DOS call asks the
  // host once; sets errno when it fails.
  bool Stat(struct stat& out) const;
  bool IsRoot() const { return dosComponents.empty(); }
};

// Fails with 15 for an unmapped drive, 21 for a drive that is not ready, 3 when a directory
// on the way is missing or is a device. A link the drive's confinement does not admit is not
// there: a directory on the way that is one is missing, a last component that is one does not
// exist (and cannot be created, since its name is taken).
// The directory that holds the target, opened for the *at(2) calls that create in it, so that
// what is made lands there whatever its path's links do meanwhile; fails with 3 when it can no
// longer be opened or no longer lies inside the drive.
DosResult<DirectoryFd> OpenParentDirectory(const HostTarget& target);
// unlinkat(2) of the target in its directory as OpenParentDirectory opened it (AT_REMOVEDIR for
// a directory); 0, or the DOS error code.
WORD RemoveHostEntry(const HostTarget& target, int flags);

DosResult<HostTarget> ResolveDosPath(std::string_view path, CriticalErrors handling = CriticalErrors::Ask);
DosResult<HostTarget> ResolveDosLocation(const DosLocation& location, CriticalErrors handling);

// The host path (UTF-8) of a DOS path, absolute or relative to the task's current drive and
// directory; the last component need not exist (it is then taken as written, cut to 8.3).
// Empty for an invalid drive, a missing directory on the way or an invalid name.
std::optional<std::string> HostPathFromDos(std::string_view dosPath);

}  // namespace kernel
