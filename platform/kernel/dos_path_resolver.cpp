#include "kernel/dos_path_resolver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

void AppendComponents(std::vector<std::string>& components, std::string_view text) {
  while (!text.empty()) {
    const auto separator = text.find('\\');
    const auto part = text.substr(0, separator);
    if (part == "..") {
      if (!components.empty()) components.pop_back();
    } else if (!part.empty() && part != ".") {
      components.emplace_back(part);
    }
    text = separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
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
  target.exists = false;
  target.creatable = false;
  target.device = true;
  return target;
}

// A name longer than 8.3 names what DOS cuts it to, as it does when it creates one, unless a
// host name is spelled so.
std::optional<FoundDosEntry> FindAsDosCuts(const std::filesystem::path& directory, const std::string& component,
                                           const LinkConfinement& confinement) {
  if (auto found = FindDosEntry(directory, component, confinement)) return found;
  const auto cut = DosNameToCreate(component);
  if (!cut || *cut == component) return std::nullopt;
  return FindDosEntry(directory, *cut, confinement);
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

DosResult<UniqueFd> OpenParentDirectory(const HostTarget& target) {
  UniqueFd directory(::open(target.host.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!directory || !target.confinement.Holds(directory.get())) return DosError{ERROR_PATH_NOT_FOUND};
  return directory;
}

WORD RemoveHostEntry(const HostTarget& target, int flags) {
  const auto directory = OpenParentDirectory(target);
  if (!directory) return directory.error();
  if (::unlinkat(directory->get(), target.host.filename().c_str(), flags) != 0) {
    return DosErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  }
  return 0;
}

DosResult<DosLocation> ParseDosPath(std::string_view path) {
  std::string text(path);
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
  if (text.empty()) return DosError{ERROR_PATH_NOT_FOUND};
  DosLocation location;
  std::string_view rest(text);
  if (rest.size() >= 2 && rest[1] == ':') {
    const auto drive = DriveNumber(rest[0]);
    if (!drive) return DosError{ERROR_INVALID_DRIVE};
    location.drive = *drive;
    rest.remove_prefix(2);
  } else {
    location.drive = Task().currentDrive;
  }
  if (rest.empty() || rest.front() != '\\') {
    AppendComponents(location.components, Task().directories[location.drive]);
  }
  AppendComponents(location.components, rest);
  return location;
}

DosResult<HostTarget> ResolveDosLocation(const DosLocation& location, CriticalErrors handling) {
  const auto root = DriveDirectory(location.drive);
  if (!root) return DosError{ERROR_INVALID_DRIVE};
  if (!WaitUntilDriveReady(location.drive, handling)) return DosError{ERROR_NOT_READY};
  HostTarget target;
  target.drive = location.drive;
  target.confinement = LinkConfinement::OfDrive(location.drive);
  target.host = *root;
  target.exists = true;
  const auto& components = location.components;
  for (std::size_t i = 0; i < components.size(); ++i) {
    const bool last = i + 1 == components.size();
    // The readiness check has just found the root a directory.
    if (i > 0 && !IsHostDirectory(target)) return DosError{ERROR_PATH_NOT_FOUND};
    if (IsDosDeviceName(components[i])) {
      if (!last) return DosError{ERROR_PATH_NOT_FOUND};
      return DeviceTarget(std::move(target), components[i]);
    }
    if (const auto found = FindAsDosCuts(target.host, components[i], target.confinement)) {
      target.dosComponents.push_back(found->entry.dosName);
      target.host /= found->entry.hostName;
      target.info = found->info;
      continue;
    }
    if (!last) return DosError{ERROR_PATH_NOT_FOUND};
    target.exists = false;
    target.info.reset();
    const auto name = DosNameToCreate(components[i]);
    target.creatable = name.has_value();
    target.dosComponents.push_back(AnsiUpperCopy(name.value_or(components[i])));
    target.host /= text::Utf8FromAnsi(name.value_or(components[i]));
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
  return target->host.string();
}

}  // namespace kernel
