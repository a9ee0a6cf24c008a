#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/kernel/temporary_drives.h"
#include "shell/progman_desktop.h"

namespace {

namespace fs = std::filesystem;

class DesktopBridge : public TemporaryDrives {
 protected:
  void SetUp() override {
    TemporaryDrives::SetUp();
    fs::create_directories(Root() / "data/win16/c/APP");
    fs::copy_file(STARTED_PROGRAM, Root() / "data/win16/c/APP/APP.EXE");
    WriteHostFile(Root() / "data/win16/c/APP/README.TXT", "text");
    WriteHostFile(Root() / "data/win16/c/APP/SH.EXE", "#!/bin/sh\n");
    fs::permissions(Root() / "data/win16/c/APP/SH.EXE", fs::perms::owner_exec, fs::perm_options::add);
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static bool Valid(const fs::path& file) {
    const std::string command = "desktop-file-validate '" + file.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }
};

TEST_F(DesktopBridge, HostileTitlesAreEscapedAndTheFilesValidate) {
  if (std::system("command -v desktop-file-validate >/dev/null") != 0) GTEST_SKIP() << "desktop-file-utils is missing";
  shell::ProgmanGroup group;
  group.name = "Gr\xFC\x62\x63hen; $(rm -rf ~) / ..";
  for (const char* title : {"Plain", "Quote \" and 100% ; semi", " leading\\back", "K\xF6rner \xE9l\xE8ve"})
    group.items.push_back(shell::ProgmanItem{title, "C:\\APP\\APP.EXE", "", 0});
  group.items.push_back(shell::ProgmanItem{"No such file", "C:\\NOWHERE\\X.EXE", "", 0});
  group.items.push_back(shell::ProgmanItem{"Not a program", "C:\\APP\\README.TXT", "", 0});
  group.items.push_back(shell::ProgmanItem{"No program of ours", "C:\\APP\\SH.EXE", "", 0});
  group.items.push_back(shell::ProgmanItem{"With arguments", "C:\\APP\\APP \"100%\" $HOME `x` \\n \xE9", "", 0});
  shell::MirrorGroupOnDesktop(group);

  const shell::DesktopFolders folders = shell::UserDesktopFolders();
  const std::string id = shell::DesktopGroupId(group.name);
  const fs::path first = folders.applications / (id + "-1.desktop");
  ASSERT_TRUE(fs::exists(first));
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Valid(folders.applications / (id + "-" + std::to_string(n) + ".desktop"))) << n;
  EXPECT_FALSE(fs::exists(folders.applications / (id + "-5.desktop")));
  EXPECT_FALSE(fs::exists(folders.applications / (id + "-6.desktop")));
  EXPECT_FALSE(fs::exists(folders.applications / (id + "-7.desktop")));
  const fs::path withArguments = folders.applications / (id + "-8.desktop");
  EXPECT_TRUE(Valid(withArguments));
  EXPECT_TRUE(Valid(folders.directories / (id + ".directory")));
  EXPECT_NE(Read(folders.applications / (id + "-2.desktop")).find("Name=Quote \" and 100% ; semi\n"), std::string::npos);
  EXPECT_NE(Read(folders.applications / (id + "-3.desktop")).find("Name=\\sleading\\\\back\n"), std::string::npos);
  EXPECT_NE(Read(folders.applications / (id + "-4.desktop")).find("Name=K\xC3\xB6rner \xC3\xA9l\xC3\xA8ve\n"),
            std::string::npos);
  EXPECT_NE(Read(folders.directories / (id + ".directory")).find("Name=Gr\xC3\xBC\x62\x63hen; $(rm -rf ~) / ..\n"),
            std::string::npos);
  const std::string entry = Read(first);
  const std::string host = (Root() / "data/win16/c/APP/APP.EXE").string();
  EXPECT_NE(entry.find("Exec=\"" + host + "\"\n"), std::string::npos) << entry;
  // The arguments reach the program as they are: quoted, with what the quoting reserves
  // escaped, '%' doubled, and then each backslash doubled once more for the string value.
  const std::string arguments = R"( "--command-line" "\\"100%%\\" \\$HOME \\`x\\` \\\\n )";
  EXPECT_NE(Read(withArguments).find("Exec=\"" + host + "\"" + arguments + "\xC3\xA9\"\n"), std::string::npos)
      << Read(withArguments);
  EXPECT_NE(Read(folders.menus / (id + ".menu")).find("<Category>X-" + id + "</Category>"), std::string::npos);
  // Nothing lands outside the three folders.
  for (const auto& file : fs::recursive_directory_iterator(Root() / "data")) {
    if (!file.is_regular_file() || file.path().string().find("/win16/") != std::string::npos) continue;
    EXPECT_TRUE(file.path().parent_path() == folders.applications || file.path().parent_path() == folders.directories)
        << file.path();
  }

  shell::RemoveGroupFromDesktop(group.name);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(folders.directories / (id + ".directory")));
  EXPECT_FALSE(fs::exists(folders.menus / (id + ".menu")));
}

TEST(DesktopGroupIds, AreTheSameForNamesThatDifferOnlyInCase) {
  EXPECT_EQ(shell::DesktopGroupId("Markolet"), shell::DesktopGroupId("MARKOLET"));
  EXPECT_NE(shell::DesktopGroupId("Markolet"), shell::DesktopGroupId("Other"));
  EXPECT_EQ(shell::DesktopGroupId("../../etc").find_first_not_of("win16-0123456789abcdef"), std::string::npos);
}

}  // namespace
