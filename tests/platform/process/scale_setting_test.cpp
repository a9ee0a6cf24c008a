/*
 * Checks where the display scale is taken from. Each test writes a settings file into a
 * configuration directory of its own and asks ChooseScaleFactor for the result. The WIN16_SCALE
 * variable goes before the file, and an unusable value gives 1 and a warning.
 */
#include "process/scale_setting.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace host {
namespace {

class ScaleSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's directory.
    config_ = std::filesystem::temp_directory_path() / ("scale_setting_" + std::to_string(getpid()));
    std::filesystem::create_directories(config_ / "win16");
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    // A value inherited from the caller's environment would override the file under test.
    unsetenv("WIN16_SCALE");
  }
  void TearDown() override { std::filesystem::remove_all(config_); }

  void WriteSettings(const std::string& text) { std::ofstream(config_ / "win16" / "settings.ini") << text; }
  std::filesystem::path SettingsPath() const { return config_ / "win16" / "settings.ini"; }

  int Chosen() {
    std::vector<std::string> warnings;
    return ChooseScaleFactor(ScaleSettingHints(), warnings);
  }

  std::filesystem::path config_;
};

TEST_F(ScaleSettingTest, TheDisplaySectionOfTheSettingsFileGivesTheScale) {
  // The scale of 3 stands in the sections before and after [display], so reading the wrong section
  // shows. The spaces around the name and the value must be ignored.
  WriteSettings("; the display\n[drives]\nscale=3\n[display]\n  scale = 2 \n[other]\nscale=3\n");
  EXPECT_EQ(Chosen(), 2);
}

TEST_F(ScaleSettingTest, TheEnvironmentWinsOverTheFile) {
  WriteSettings("[display]\nscale=3\n");
  setenv("WIN16_SCALE", "1", 1);
  EXPECT_EQ(Chosen(), 1);
}

TEST_F(ScaleSettingTest, AnUnusableValueInTheFileIsNamedWithTheFile) {
  WriteSettings("[display]\nscale=two\n");
  std::vector<std::string> warnings;
  EXPECT_EQ(ChooseScaleFactor(ScaleSettingHints(), warnings), 1);
  EXPECT_EQ(warnings, std::vector<std::string>{SettingsPath().string() +
                                               " [display] scale=\"two\" is not a scale factor; it is ignored"});
}

}  // namespace
}  // namespace host
