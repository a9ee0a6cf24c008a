/*
 * Loads and saves Program Manager's groups as one file in the DOS Windows directory, resolving its
 * host path on each call; an unresolved path or a file that cannot be opened reads as no groups.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kernel/dos_path_resolver.h"
#include "shell/progman_groups.h"

namespace shell {
namespace {

std::optional<std::filesystem::path> StorePath() {
  const auto path = kernel::HostPathFromDos("C:\\WINDOWS\\PROGMAN.GRP");
  if (!path) return std::nullopt;
  return std::filesystem::path(*path);
}

}  // namespace

ProgmanGroups ReadGroupStore() {
  const auto path = StorePath();
  if (!path) return {};
  std::ifstream in(*path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseGroupStore(text.str());
}

bool WriteGroupStore(const ProgmanGroups& groups) {
  const auto path = StorePath();
  if (!path) return false;
  std::error_code error;
  std::filesystem::path temporary = *path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << FormatGroupStore(groups);
    // Flushing before the test brings out write errors still held back in the buffer, so a partial
    // text never replaces the store.
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, *path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace shell
