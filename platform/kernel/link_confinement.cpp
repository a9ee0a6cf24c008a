/*
 * Decides whether a host entry or an open descriptor stays within a drive's folder. Without a
 * folder everything is admitted; otherwise the real path is compared with the folder's own, which
 * Inside finds once and the copies share.
 */
#include "kernel/link_confinement.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>

namespace kernel {

LinkConfinement LinkConfinement::OfDrive(int drive) {
  const auto folder = DriveDirectory(drive);
  // The host's root has no outside, so its links need no following to be admitted.
  if (!folder || *folder == folder->root_path() || LinksOfDrive(drive) == DriveLinks::MayLeave) {
    return LinkConfinement();
  }
  return LinkConfinement(*folder);
}

bool LinkConfinement::Admits(const std::filesystem::path& entry, const struct stat& linkInfo) const {
  if (!folder_ || !S_ISLNK(linkInfo.st_mode)) return true;
  std::error_code error;
  // canonical fails on a missing target or a loop, so such links are refused.
  const auto real = std::filesystem::canonical(entry, error);
  return !error && Inside(real);
}

bool LinkConfinement::Admits(const std::filesystem::path& entry) const {
  struct stat info;
  // lstat, since stat would describe the target and hide the link.
  return !folder_ || (::lstat(entry.c_str(), &info) == 0 && Admits(entry, info));
}

bool LinkConfinement::Holds(int fd) const {
  if (!folder_) return true;
  char real[PATH_MAX];
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), real, sizeof real);
  // readlink cuts a long path silently, so a completely filled buffer counts as failure.
  return length > 0 && static_cast<std::size_t>(length) < sizeof real &&
         Inside(std::filesystem::path(std::string(real, static_cast<std::size_t>(length))));
}

bool LinkConfinement::Inside(const std::filesystem::path& real) const {
  auto& realRoot = folder_->realRoot;
  if (!realRoot) {
    std::error_code error;
    realRoot = std::filesystem::canonical(folder_->root, error);
    if (error) realRoot = folder_->root;
  }
  // Component by component, so that /srv/d2 is not inside /srv/d.
  const auto [rootEnd, realEnd] = std::mismatch(realRoot->begin(), realRoot->end(), real.begin(), real.end());
  return rootEnd == realRoot->end();
}

}  // namespace kernel
