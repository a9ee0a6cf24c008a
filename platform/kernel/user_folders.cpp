/*
 * Derives the per-user folders from environment variables, read anew on each call; a variable set
 * to an empty text counts as unset.
 */
#include "kernel/user_folders.h"

#include <cstdlib>

namespace kernel {
namespace {

std::filesystem::path FromEnvironment(const char* name, const std::filesystem::path& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::filesystem::path(value) : fallback;
}

// Without HOME the defaults land under the root, such as /.local/share/win16.
std::filesystem::path Home() { return UserHomeFolder().value_or("/"); }

}  // namespace

std::optional<std::filesystem::path> UserHomeFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return std::nullopt;
  return std::filesystem::path(home);
}

std::filesystem::path UserDataFolder() {
  return FromEnvironment("XDG_DATA_HOME", Home() / ".local" / "share") / "win16";
}

std::filesystem::path UserConfigFolder() { return FromEnvironment("XDG_CONFIG_HOME", Home() / ".config") / "win16"; }

}  // namespace kernel
