/*
 * Reads a settings file line by line and hands each setting line to a callback with its section's
 * name. The views passed along point into the reader's own strings, so a callback that keeps them
 * must copy the text.
 */
#include "kernel/settings_file.h"

#include <fstream>
#include <string>

#include "kernel/user_folders.h"

namespace kernel {
namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::filesystem::path SettingsFilePath(std::string_view fileName) { return UserConfigFolder() / fileName; }

void ReadSettingsFile(std::string_view fileName,
                      const std::function<void(std::string_view section, std::string_view line)>& apply) {
  std::ifstream in(SettingsFilePath(fileName));
  std::string section;
  for (std::string line; std::getline(in, line);) {
    const auto text = Trim(line);
    if (text.empty() || text.front() == ';') continue;
    if (text.front() == '[') {
      // In "[drives]" the bracket is at 7, so 6 characters are taken; without one the count is
      // huge and substr stops at the line's end.
      section = Trim(text.substr(1, text.find(']') - 1));
      continue;
    }
    apply(section, text);
  }
}

std::optional<Setting> SettingOf(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Setting{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

}  // namespace kernel
