/*
 * Turns a host path into a DOS path: path and drive roots are brought to one canonical form, the
 * drive whose root lies nearest above the path is picked, and the rest is named component by
 * component from that root down. Each name is looked up in the host directory reached so far. A
 * component without a DOS name makes the whole result empty, save a last one yet to be created.
 */
#include "kernel/dos_paths.h"

#include <filesystem>

#include "kernel/ansi_case.h"
#include "kernel/dos_directory.h"
#include "kernel/dos_names.h"
#include "kernel/drive_table.h"
#include "text/conversion.h"

namespace kernel {
namespace {

namespace fs = std::filesystem;

fs::path Canonical(const fs::path& path) {
  std::error_code error;
  auto canonical = fs::weakly_canonical(path, error);
  if (error) canonical = fs::absolute(path, error).lexically_normal();
  // "/mnt/c/" becomes "/mnt/c", since a trailing separator would count as one more, empty
  // component; "/" stays.
  if (!canonical.has_filename() && canonical != canonical.root_path()) canonical = canonical.parent_path();
  return canonical;
}

// The number of components of `path` below `root`, or nullopt when it is not below it.
std::optional<std::size_t> DepthBelow(const fs::path& root, const fs::path& path) {
  auto r = root.begin();
  auto p = path.begin();
  for (; r != root.end(); ++r, ++p) {
    if (r->empty()) continue;  // the empty name after a trailing separator
    if (p == path.end() || *r != *p) return std::nullopt;
  }
  // 0 when both are the same directory; "/mnt/c/GAMES/A.EXE" below "/mnt/c" gives 2.
  return static_cast<std::size_t>(std::distance(p, path.end()));
}

struct DriveMatch {
  int drive;
  fs::path root;
};

std::optional<DriveMatch> LongestDriveMatch(const fs::path& path) {
  std::optional<DriveMatch> best;
  std::optional<std::size_t> bestDepth;
  for (int drive = 0; drive < kDriveCount; ++drive) {
    const auto directory = DriveDirectory(drive);
    if (!directory) continue;
    const auto root = Canonical(*directory);
    const auto depth = DepthBelow(root, path);
    // The fewest components left over means the longest root; on a tie the lower drive letter
    // stays.
    if (depth && (!bestDepth || *depth < *bestDepth)) {
      best = DriveMatch{drive, root};
      bestDepth = depth;
    }
  }
  return best;
}

}  // namespace

std::optional<std::string> DosPathFromHost(std::string_view hostPathUtf8) {
  if (hostPathUtf8.empty()) return std::nullopt;
  const fs::path path = Canonical(fs::path(hostPathUtf8));
  const auto match = LongestDriveMatch(path);
  if (!match) return std::nullopt;
  std::string dos{DriveLetter(match->drive), ':', '\\'};
  fs::path directory = match->root;
  const auto relative = path.lexically_relative(match->root);
  bool first = true;
  for (const auto& component : relative) {
    // The root itself is "." relative to itself, which leaves just "C:\".
    if (component.empty() || component == ".") continue;
    auto name = DosNameOfHostEntry(directory, component.string());
    // Only now, since the lookup above needs the directory that holds the component.
    directory /= component;
    if (!name) {
      const auto ansi = text::AnsiFromUtf8(component.string());
      std::error_code error;
      const bool lastAndMissing = directory == path && !fs::exists(directory, error);
      if (!lastAndMissing || !ansi || !IsValidDosName(*ansi) || IsDosDeviceName(*ansi)) return std::nullopt;
      name = AnsiUpperCopy(*ansi);
    }
    if (!first) dos += '\\';
    dos += *name;
    first = false;
  }
  return dos;
}

}  // namespace kernel
