// The per-user folders of the platform on the host, after the XDG base directories.
#pragma once

#include <filesystem>

namespace kernel {

// $XDG_DATA_HOME/win16, or ~/.local/share/win16: drive C: and what the platform keeps.
std::filesystem::path UserDataFolder();
// $XDG_CONFIG_HOME/win16, or ~/.config/win16: the settings files.
std::filesystem::path UserConfigFolder();

}  // namespace kernel
