#include "kernel/dos_path_resolver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "kernel/ansi_case.h"
#include "kernel/dos_codes.h"
#include "kernel/dos_directory.h"
#include "kernel/dos_names.h"
#include "kernel/dos_task.h"
#include "kernel/host_errors.h"
#include "text/conversion.h"

namespace kernel {
namespace {

// Components a path usually has, reserved at once rather than grown into.
constexpr std::size_t kUsualDepth = 8;
constexpr std::size_t kDosNameLength = 12;  // NAME.EXT at its longest

// '/' counts as '\\'.
void AppendComponents(std::vector<std::string>& components, std::string_view text) {
  const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
  for (auto at = text.begin(); at != text.end();) {
    const auto end = std::find_if(at, text.end(), isSeparator);
    const std::string_view part(at, end);
    if (part == "..") {
      if (!components.empty()) components.pop_back();
    } else if (!part.empty() && part != ".") {
      components.emplace_back(part);
    }
    at = end == text.end() ? end : end + 1;
  }
}

bool IsHostDirectory(const HostTarget& target) {
  struct stat info;
  return target.Stat(info) && S_ISDIR(info.st_mode);
}

// A device is in every directory, whatever extension it is given, and is no host file.
HostTarget DeviceTarget(HostTarget target, std::string_view component) {
  target.dosComponents.push_back(AnsiUpperCopy(component.substr(0, component.find('.'))));
  target.host.clear();
  target.info.reset();
  target.infoSeenThisMoment = false;
  target.parent.reset();
  target.exists = false;
  target.creatable = false;
  target.device = true;
  return target;
}

// A name longer than 8.3 names what DOS cuts it to, as it does when it creates one, unless a
// host name is spelled so.
std::optional<FoundDosEntry> FindAsDosCuts(const HostDirectory& directory, const std::string& component,
                                           const LinkConfinement& confinement) {
  if (auto found = FindDosEntry(directory, component, confinement)) return found;
  const auto cut = DosNameToCreate(component);
  if (!cut || *cut == component) return std::nullopt;
  return FindDosEntry(directory, *cut, confinement);
}

// What the listing cache keeps a directory under: the drive and the components of the way to
// it, as the program wrote them.
std::string WayTo(int drive, const std::vector<std::string>& components, std::size_t count) {
  std::string way{DriveLetter(drive), ':'};
  for (std::size_t i = 0; i < count; ++i) {
    way += '\\';
    way += components[i];
  }
  return way;
}

void StartAt(HostTarget& target, std::shared_ptr<const KeptDirectory> kept) {
  target.host.reserve(kept->host.size() + 1 + kDosNameLength);  // room for the last component
  target.host = kept->host;
  target.dosComponents.reserve(kept->dosComponents.size() + 1);  // room for the last component
  target.dosComponents = kept->dosComponents;
  target.info = kept->info;
  target.confinement = kept->confinement;
  target.parent = std::move(kept);
}

// The directory the walk has reached, which holds the last component, opened and checked inside
// the drive as OpenParentDirectory checks it, and kept unless the host changed something on the
// way meanwhile; null when it cannot be opened or lies outside.
std::shared_ptr<const KeptDirectory> KeepReached(const HostTarget& target, std::vector<int> watches,
                                                 const std::string& way, const KeptLookup& lookup) {
  auto fd = std::make_shared<const UniqueFd>(::open(target.host.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat info;
  if (!*fd || !target.confinement.Holds(fd->get()) || ::fstat(fd->get(), &info) != 0) return nullptr;
  return KeepDirectory(
      way, lookup, {target.host, target.dosComponents, std::move(fd), std::move(watches), info, target.confinement});
}

}  // namespace

std::string HostTarget::DosPath() const {
  std::string path{DriveLetter(drive), ':', '\\'};
  for (std::size_t i = 0; i < dosComponents.size(); ++i) {
    if (i > 0) path += '\\';
    path += dosComponents[i];
  }
  return path;
}

bool HostTarget::Stat(struct stat& out) const {
  if (info) {
    out = *info;
    return true;
  }
  return ::stat(host.c_str(), &out) == 0;
}

DosResult<DirectoryFd> OpenParentDirectory(const HostTarget& target) {
  if (target.parent) return DirectoryFd(target.parent->fd);
  auto directory =
      std::make_shared<const UniqueFd>(::open(HostParentPath(target.host).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!*directory || !target.confinement.Holds(directory->get())) return DosError{ERROR_PATH_NOT_FOUND};
  return DirectoryFd(std::move(directory));
}

WORD RemoveHostEntry(const HostTarget& target, int flags) {
  const auto directory = OpenParentDirectory(target);
  if (!directory) return directory.error();
  if (::unlinkat(directory->get(), target.HostName().c_str(), flags) != 0) {
    return DosErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  }
  return 0;
}

DosResult<DosLocation> ParseDosPath(std::string_view path) {
  if (path.empty()) return DosError{ERROR_PATH_NOT_FOUND};
  DosLocation location;
  location.components.reserve(kUsualDepth);
  std::string_view rest(path);
  if (rest.size() >= 2 && rest[1] == ':') {
    const auto drive = DriveNumber(rest[0]);
    if (!drive) return DosError{ERROR_INVALID_DRIVE};
    location.drive = *drive;
    rest.remove_prefix(2);
  } else {
    location.drive = Task().currentDrive;
  }
  if (rest.empty() || (rest.front() != '\\' && rest.front() != '/')) {
    AppendComponents(location.components, Task().directories[location.drive]);
  }
  AppendComponents(location.components, rest);
  return location;
}

// While the listing cache is held, the directory that holds the last component is kept, so
// that the next path through it starts there; every directory on the way is watched before it
// is looked into, so that a change to the way lets go of what was kept.
DosResult<HostTarget> ResolveDosLocation(const DosLocation& location, CriticalErrors handling) {
  const auto& root = DriveDirectory(location.drive);
  if (!root) return DosError{ERROR_INVALID_DRIVE};
  struct stat rootInfo;
  if (!RootSeenThisMoment(location.drive, rootInfo) && !WaitUntilDriveReady(location.drive, handling, &rootInfo)) {
    return DosError{ERROR_NOT_READY};
  }
  HostTarget target;
  target.drive = location.drive;
  target.exists = true;
  const auto& components = location.components;
  const std::string way = WayTo(location.drive, components, components.empty() ? 0 : components.size() - 1);
  const KeptLookup lookup = components.empty() ? KeptLookup{} : FindKeptDirectory(way, location.drive, rootInfo);
  std::size_t first = 0;
  if (lookup.directory) {
    StartAt(target, lookup.directory);
    first = components.size() - 1;
  } else {
    target.confinement = KeptConfinementOf(location.drive);
    target.host = root->native();
  }
  std::vector<int> watches;  // of the directories looked into, while each can be watched
  for (std::size_t i = first; i < components.size(); ++i) {
    const bool last = i + 1 == components.size();
    // The readiness check has just found the root a directory.
    if (i > 0 && !IsHostDirectory(target)) return DosError{ERROR_PATH_NOT_FOUND};
    if (IsDosDeviceName(components[i])) {
      if (!last) return DosError{ERROR_PATH_NOT_FOUND};
      return DeviceTarget(std::move(target), components[i]);
    }
    int watch = -1;
    if (!target.parent && lookup.held && watches.size() == i) {
      watch = WatchDirectory(target.host);
      if (watch >= 0) watches.push_back(watch);
      if (last && watches.size() == components.size()) {
        target.parent = KeepReached(target, std::move(watches), way, lookup);
      }
    }
    const HostDirectory directory = last && target.parent
                                        ? HostDirectory{target.host, target.parent->fd->get(), target.parent->Watch()}
                                        : HostDirectory{target.host, -1, watch};
    if (const auto found = FindAsDosCuts(directory, components[i], target.confinement)) {
      target.dosComponents.push_back(found->entry.dosName);
      AppendHostName(target.host, found->entry.hostName);
      target.info = found->info;
      target.mayBeLink = found->mayBeLink;
      target.infoSeenThisMoment = found->infoSeenThisMoment;
      continue;
    }
    if (!last) return DosError{ERROR_PATH_NOT_FOUND};
    target.exists = false;
    target.info.reset();
    target.infoSeenThisMoment = false;
    const auto name = DosNameToCreate(components[i]);
    target.creatable = name.has_value();
    target.dosComponents.push_back(AnsiUpperCopy(name.value_or(components[i])));
    AppendHostName(target.host, text::Utf8FromAnsi(name.value_or(components[i])));
  }
  return target;
}

DosResult<HostTarget> ResolveDosPath(std::string_view path, CriticalErrors handling) {
  const auto location = ParseDosPath(path);
  if (!location) return DosError{location.error()};
  return ResolveDosLocation(*location, handling);
}

std::optional<std::string> HostPathFromDos(std::string_view dosPath) {
  const auto target = ResolveDosPath(dosPath, CriticalErrors::Fail);
  if (!target || !target->creatable) return std::nullopt;
  return target->host;
}

}  // namespace kernel
