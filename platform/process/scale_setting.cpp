/*
 * Gathers the scale setting's two sources in order of precedence, each with a text naming where it
 * was set, and leaves judging the values to the caller.
 */
#include "process/scale_setting.h"

#include <cstdlib>
#include <string>

#include "kernel/settings_file.h"

namespace host {

namespace {

constexpr std::string_view kSettingsFile = "settings.ini";

ScaleHint SettingsFileHint() {
  ScaleHint hint{kernel::SettingsFilePath(kSettingsFile).string() + " [display] scale", "", ScaleHint::Kind::Factor};
  kernel::ReadSettingsFile(kSettingsFile, [&hint](std::string_view section, std::string_view line) {
    const auto setting = kernel::SettingOf(line);
    // Each matching line overwrites the value, so the last one reported wins.
    if (section == "display" && setting && setting->key == "scale") hint.value = setting->value;
  });
  return hint;
}

}  // namespace

std::vector<ScaleHint> ScaleSettingHints() {
  const char* variable = std::getenv("WIN16_SCALE");
  return {{"WIN16_SCALE", variable != nullptr ? variable : "", ScaleHint::Kind::Factor}, SettingsFileHint()};
}

}  // namespace host
