// The platform's own settings files in UserConfigFolder() (drives.ini, settings.ini): lines of
// `key=value` under `[section]` lines; blank lines and lines starting with `;` say nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace kernel {

struct Setting {
  std::string_view key;
  std::string_view value;
};

// The file of that name in the settings folder.
std::filesystem::path SettingsFilePath(std::string_view fileName);
// Calls `apply` with each line of the file that is neither blank nor a comment, trimmed, and the
// name of the section it stands in (empty above the first). A missing file has no lines.
void ReadSettingsFile(std::string_view fileName,
                      const std::function<void(std::string_view section, std::string_view line)>& apply);
// "key = value", both trimmed; nothing when the line has no `=`.
std::optional<Setting> SettingOf(std::string_view line);

}  // namespace kernel
