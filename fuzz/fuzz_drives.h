// What the fuzz targets share: a folder of their own, in memory where the host has room there
// (a run may make and remove a whole tree), and a drive table of only the drives a target
// names, so that no run reaches the whole host or the user's folders, and the platform made for
// each input has no host folders to look through.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path FuzzFolder(const std::string& target) {
  const std::filesystem::path memory = "/dev/shm";
  const auto base = std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
  return base / (target + "-" + std::to_string(::getpid()));
}

// `drives` as WIN16_DRIVES has them ("D=/path;E=/other"); C:, H: and Z: are unmapped unless it
// names them, and the user's data and settings folders are below `folder`.
inline void UseOnlyDrives(const std::filesystem::path& folder, const std::string& drives) {
  ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  ::setenv("WIN16_DRIVES", ("C=;H=;Z=;" + drives).c_str(), 1);
  ::unsetenv("WIN16_DRIVE_C");
  ::unsetenv("WIN16_DRIVE_LINKS");
}
