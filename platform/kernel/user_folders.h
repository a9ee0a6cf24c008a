// The per-user folders of the platform on the host, after the XDG base directories.
#pragma once

#include <filesystem>
#include <optional>

namespace kernel {

// $HOME, when the environment names one.
std::optional<std::filesystem::path> UserHomeFolder();
// $XDG_DATA_HOME/win16, or ~/.local/share/win16: drive C: and what the platform keeps.
std::filesystem::path UserDataFolder();
// $XDG_CONFIG_HOME/win16, or ~/.config/win16: the settings files.
std::filesystem::path UserConfigFolder();

}  // namespace kernel
