/*
 * Mirrors Program Manager groups into a temporary desktop and checks the files that come out:
 * entries, directory and menu files, icons and MIME packages. A test fills a ProgmanGroup, passes
 * it to MirrorGroupOnDesktop, then finds the results through UserDesktopFolders and
 * DesktopGroupId, whose id starts the file names. An item's number is its place in the group
 * counted from 1, and an item that gets no entry still uses up its number. Some checks run the
 * desktop's own tools and are left out where those are not installed. The last tests cover the
 * parsing of document types and the ids themselves.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kernel/temporary_drives.h"
#include "shell/progman_desktop.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

// Puts three kinds of target on drive C: APP.EXE, a copy of a real program of the platform;
// README.TXT, which is no program; and SH.EXE, a script the host could run but which is no program
// of the platform.
class DesktopBridge : public TemporaryDrives {
 protected:
  // The base class is set up first, because the paths below are built on its Root().
  void SetUp() override {
    TemporaryDrives::SetUp();
    fs::create_directories(Root() / "data/win16/c/APP");
    fs::copy_file(STARTED_PROGRAM, Root() / "data/win16/c/APP/APP.EXE");
    WriteHostFile(Root() / "data/win16/c/APP/README.TXT", "text");
    WriteHostFile(Root() / "data/win16/c/APP/SH.EXE", "#!/bin/sh\n");
    // With the execute bit set, a refusal of SH.EXE cannot come from its permissions.
    fs::permissions(Root() / "data/win16/c/APP/SH.EXE", fs::perms::owner_exec, fs::perm_options::add);
  }
  // A file that cannot be opened reads as an empty string. A check that some text is absent
  // therefore holds for a missing file too, and needs a check beside it that other text is
  // present.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The command goes through a shell, so the path stands in single quotes and must not contain
  // one. A missing validator also gives a status other than 0, which is why callers look for the
  // tool before they use this.
  static bool Valid(const fs::path& file) {
    const std::string command = "desktop-file-validate '" + file.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }
};

TEST_F(DesktopBridge, HostileTitlesAreEscapedAndTheFilesValidate) {
  if (std::system("command -v desktop-file-validate >/dev/null") != 0) GTEST_SKIP() << "desktop-file-utils is missing";
  shell::ProgmanGroup group;
  // The b and c are written as \x62\x63 because they are hex digits: typed plainly after \xFC,
  // they would be read as part of that escape.
  group.name = "Gr\xFC\x62\x63hen; $(rm -rf ~) / ..";
  for (const char* title : {"Plain", "Quote \" and 100% ; semi", " leading\\back", "K\xF6rner \xE9l\xE8ve"})
    group.items.push_back(shell::ProgmanItem{title, "C:\\APP\\APP.EXE", "", 0});
  // Items 5 to 7 must get no entry: a missing file, a text file, and a script that is not a
  // program of the platform.
  group.items.push_back(shell::ProgmanItem{"No such file", "C:\\NOWHERE\\X.EXE", "", 0});
  group.items.push_back(shell::ProgmanItem{"Not a program", "C:\\APP\\README.TXT", "", 0});
  group.items.push_back(shell::ProgmanItem{"No program of ours", "C:\\APP\\SH.EXE", "", 0});
  // The command names APP without its extension, and the entry must still start APP.EXE.
  group.items.push_back(shell::ProgmanItem{"With arguments", "C:\\APP\\APP \"100%\" $HOME `x` \\n \xE9", "", 0});
  shell::MirrorGroupOnDesktop(group);

  const shell::DesktopFolders folders = shell::UserDesktopFolders();
  const std::string id = shell::DesktopGroupId(group.name);
  const fs::path first = folders.applications / (id + "-1.desktop");
  ASSERT_TRUE(fs::exists(first));
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Valid(folders.applications / (id + "-" + std::to_string(n) + ".desktop"))) << n;
  // The refused items leave gaps: 5, 6 and 7 have no file, and the next item is still number 8.
  EXPECT_FALSE(fs::exists(folders.applications / (id + "-5.desktop")));
  EXPECT_FALSE(fs::exists(folders.applications / (id + "-6.desktop")));
  EXPECT_FALSE(fs::exists(folders.applications / (id + "-7.desktop")));
  const fs::path withArguments = folders.applications / (id + "-8.desktop");
  EXPECT_TRUE(Valid(withArguments));
  EXPECT_TRUE(Valid(folders.directories / (id + ".directory")));
  // In a Name, the quote, the percent sign and the semicolon stay as they are. A leading blank
  // becomes \s and a backslash is doubled, as the next check shows.
  EXPECT_NE(Read(folders.applications / (id + "-2.desktop")).find("Name=Quote \" and 100% ; semi\n"), std::string::npos);
  EXPECT_NE(Read(folders.applications / (id + "-3.desktop")).find("Name=\\sleading\\\\back\n"), std::string::npos);
  // Titles hold one byte a letter and the files are UTF-8, so the byte F6 comes out as C3 B6.
  EXPECT_NE(Read(folders.applications / (id + "-4.desktop")).find("Name=K\xC3\xB6rner \xC3\xA9l\xC3\xA8ve\n"),
            std::string::npos);
  EXPECT_NE(Read(folders.directories / (id + ".directory")).find("Name=Gr\xC3\xBC\x62\x63hen; $(rm -rf ~) / ..\n"),
            std::string::npos);
  const std::string entry = Read(first);
  const std::string host = (Root() / "data/win16/c/APP/APP.EXE").string();
  // The item has no arguments of its own, so %f lets the desktop pass it a file.
  EXPECT_NE(entry.find("Exec=\"" + host + "\" %f\n"), std::string::npos) << entry;
  // The program's windows carry the class of its file's name, which lets a task bar find the entry.
  EXPECT_NE(entry.find("StartupWMClass=app\n"), std::string::npos) << entry;
  // The arguments reach the program as they are: quoted, with what the quoting reserves
  // escaped, '%' doubled, and then each backslash doubled once more for the string value.
  const std::string arguments = R"( "--command-line" "\\"100%%\\" \\$HOME \\`x\\` \\\\n )";
  // The backslash of \n shows both rounds: quoting makes it two, the string value makes it four.
  // For $HOME, quoting adds one backslash and the string value makes that two. No %f follows,
  // since the item brings its own arguments.
  EXPECT_NE(Read(withArguments).find("Exec=\"" + host + "\"" + arguments + "\xC3\xA9\"\n"), std::string::npos)
      << Read(withArguments);
  // The menu's category is made from the group's id, which ties the menu to this one group.
  EXPECT_NE(Read(folders.menus / (id + ".menu")).find("<Category>X-" + id + "</Category>"), std::string::npos);
  // Nothing lands outside the desktop's folders (the caches the desktop's tools make included).
  for (const auto& file : fs::recursive_directory_iterator(Root() / "data")) {
    const std::string path = file.path().string();
    // The tree under win16 holds the emulated drive, which the fixture itself filled, so its files
    // are passed over.
    if (!file.is_regular_file() || path.find("/win16/") != std::string::npos) continue;
    // The icon and MIME folders are compared by prefix, because the desktop's tools may write
    // caches at several depths there. The closing slash keeps a sibling folder whose name merely
    // begins the same from matching.
    EXPECT_TRUE(file.path().parent_path() == folders.applications || file.path().parent_path() == folders.directories ||
                path.starts_with((Root() / "data/icons/").string()) || path.starts_with((Root() / "data/mime/").string()))
        << file.path();
  }

  // Removal is given just the group's name, from which the id and so the file names follow.
  shell::RemoveGroupFromDesktop(group.name);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(folders.directories / (id + ".directory")));
  EXPECT_FALSE(fs::exists(folders.menus / (id + ".menu")));
}

// The program's icon goes with every entry of it; its document types only with an entry that
// starts it on nothing of its own, which then takes the file it is given.
TEST_F(DesktopBridge, AnEntryHasItsProgramsIconAndOpensItsDocuments) {
  shell::ProgmanGroup group;
  group.name = "Files";
  group.items.push_back(shell::ProgmanItem{"Opener", "C:\\APP\\APP.EXE", "", 0});
  // A.STT is not on the drive in this test; the entry depends on the program being there, not on
  // its argument.
  group.items.push_back(shell::ProgmanItem{"With its own", "C:\\APP\\APP.EXE C:\\APP\\A.STT", "", 7});
  shell::MirrorGroupOnDesktop(group);

  const shell::DesktopFolders folders = shell::UserDesktopFolders();
  const std::string id = shell::DesktopGroupId(group.name);
  const std::string opener = Read(folders.applications / (id + "-1.desktop"));
  const std::string withItsOwn = Read(folders.applications / (id + "-2.desktop"));
  const std::string host = (Root() / "data/win16/c/APP/APP.EXE").string();
  EXPECT_NE(opener.find("Exec=\"" + host + "\" %f\n"), std::string::npos) << opener;
  EXPECT_NE(opener.find("MimeType=application/x-started-test;\n"), std::string::npos) << opener;
  // The Icon value is the name of the PNG file without its extension, so the two must keep the
  // same id and number.
  EXPECT_NE(opener.find("Icon=" + id + "-1\n"), std::string::npos) << opener;
  EXPECT_EQ(withItsOwn.find("MimeType="), std::string::npos) << withItsOwn;
  EXPECT_EQ(withItsOwn.find("%f"), std::string::npos) << withItsOwn;
  // This check also proves that the second entry was read, without which the two absences above
  // would mean nothing.
  EXPECT_NE(withItsOwn.find("Icon=" + id + "-2\n"), std::string::npos) << withItsOwn;
  if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
    EXPECT_TRUE(Valid(folders.applications / (id + "-1.desktop")));
    EXPECT_TRUE(Valid(folders.applications / (id + "-2.desktop")));
  }
  // Index 7 is no icon of the program: its first is taken.
  for (const char* icon : {"-1.png", "-2.png"}) {
    // A PNG file starts with the byte 89 hex and then the letters PNG, so the comparison skips one
    // byte.
    const std::string png = Read(folders.icons / (id + icon));
    EXPECT_EQ(png.substr(1, 3), "PNG") << icon;
  }
  // The whole file is compared, layout included. The description's angle brackets and ampersand
  // must appear as entities, or the XML would be malformed.
  EXPECT_EQ(Read(folders.mimePackages / (id + "-1.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"application/x-started-test\">\n"
            "    <comment>Started &lt;test&gt; &amp; file</comment>\n"
            "    <glob pattern=\"*.stt\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n");
  EXPECT_FALSE(fs::exists(folders.mimePackages / (id + "-2.xml")));
  if (std::system("command -v update-mime-database >/dev/null") == 0) {
    // globs2 is written by update-mime-database, so finding the type there shows that mirroring
    // ran the tool on this folder.
    EXPECT_NE(Read(Root() / "data/mime/globs2").find("application/x-started-test:*.stt"), std::string::npos);
  }

  // The folders the program exported into are gone.
  for (const auto& file : fs::directory_iterator(Root() / "data/win16"))
    EXPECT_FALSE(file.path().filename().string().starts_with("export-")) << file.path();

  shell::RemoveGroupFromDesktop(group.name);
  EXPECT_FALSE(fs::exists(folders.icons / (id + "-1.png")));
  EXPECT_FALSE(fs::exists(folders.mimePackages / (id + "-1.xml")));
  if (std::system("command -v update-mime-database >/dev/null") == 0) {
    // The type leaves globs2 only if the tool runs again after the package file has been deleted.
    EXPECT_EQ(Read(Root() / "data/mime/globs2").find("application/x-started-test"), std::string::npos);
  }
}

// The arguments a desktop starts for an entry, read back from its Exec line by the end-to-end
// tests' reader of the format, with no shell.
std::vector<std::string> ExecArguments(const fs::path& entry) {
  // The script writes each argument followed by a NUL byte, so blanks and quotes within an
  // argument survive. If the pipe cannot be opened the list is empty, and the caller's comparison
  // fails.
  const std::string command = "python3 '" WIN16_SOURCE_DIR "/tests/e2e/desktop_exec.py' '" + entry.string() + "' X";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::string output;
  // c is an int so that EOF stays distinct from the byte FF.
  for (int c; pipe != nullptr && (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  if (pipe != nullptr) ::pclose(pipe);
  std::vector<std::string> arguments;
  // For the output a, NUL, b, c, NUL the ends are found at 1 and 4, giving "a" and "bc"; the
  // search from 5 finds nothing and stops. Text without a closing NUL is dropped.
  for (std::size_t start = 0, end; (end = output.find('\0', start)) != std::string::npos; start = end + 1)
    arguments.push_back(output.substr(start, end - start));
  return arguments;
}

// A document item is opened by the program WIN.INI associates with it. One of the platform's
// own (the help viewer of a help file, Program Manager) runs in the group's first installed
// program of the platform, which carries the platform; an installed program is started itself.
TEST_F(DesktopBridge, ADocumentItemStartsTheProgramAssociatedWithIt) {
  WriteHostFile(Root() / "data/win16/c/APP/GUIDE.HLP", "# Guide\n");
  WriteHostFile(Root() / "data/win16/c/APP/A.STT", "");
  WriteHostFile(Root() / "data/win16/c/APP/ODD.ODD", "");
  // The caret stands for the document's path without its extension: C:\APP\A.STT with ^.stt
  // becomes C:\APP\A.stt, which explains the lower-case endings expected below.
  WriteProfileString("extensions", "stt", "C:\\APP\\APP.EXE ^.stt");
  WriteProfileString("extensions", "odd", "winhelp.exe \"^.odd\" $(touch x) `y` 100% ;");
  shell::ProgmanGroup group;
  group.name = "Documents";
  // The help document comes before the program that must carry it, so the carrier has to be looked
  // for in the whole group and not just among earlier items.
  group.items = {{"App Help", "C:\\APP\\GUIDE.HLP", "", 0},   {"App", "C:\\APP\\APP.EXE", "", 0},
                 {"Class", "C:\\APP\\A.STT", "", 0},          {"Hostile", "C:\\APP\\ODD.ODD", "", 0},
                 {"Manager", "PROGMAN", "", 0},                 {"No association", "C:\\APP\\README.TXT", "", 0},
                 {"Missing help", "C:\\APP\\GONE.HLP", "", 0}};
  shell::MirrorGroupOnDesktop(group);

  const shell::DesktopFolders folders = shell::UserDesktopFolders();
  const std::string id = shell::DesktopGroupId(group.name);
  const auto entry = [&](int n) { return folders.applications / (id + "-" + std::to_string(n) + ".desktop"); };
  const std::string app = (Root() / "data/win16/c/APP/APP.EXE").string();
  using Arguments = std::vector<std::string>;
  EXPECT_EQ(ExecArguments(entry(1)), (Arguments{app, "--program", "WINHELP", "--command-line", "C:\\APP\\GUIDE.hlp"}));
  EXPECT_EQ(ExecArguments(entry(3)), (Arguments{app, "--command-line", "C:\\APP\\A.stt"}));
  // The command line stays one argument, with its shell characters untouched.
  EXPECT_EQ(ExecArguments(entry(4)), (Arguments{app, "--program", "WINHELP", "--command-line",
                                                "\"C:\\APP\\ODD.odd\" $(touch x) `y` 100% ;"}));
  // An item with no arguments gets no --command-line at all.
  EXPECT_EQ(ExecArguments(entry(5)), (Arguments{app, "--program", "PROGMAN"}));
  for (const int missing : {6, 7}) EXPECT_FALSE(fs::exists(entry(missing))) << missing;

  const std::string help = Read(entry(1));
  EXPECT_NE(help.find("Name=App Help\n"), std::string::npos) << help;
  EXPECT_NE(help.find("StartupWMClass=winhelp\n"), std::string::npos) << help;
  EXPECT_NE(help.find("Path=" + (Root() / "data/win16/c/APP").string() + "\n"), std::string::npos) << help;
  EXPECT_EQ(help.find("MimeType="), std::string::npos) << help;
  EXPECT_NE(Read(entry(5)).find("StartupWMClass=progman\n"), std::string::npos) << Read(entry(5));
  // The help viewer's own icon; Program Manager has none, so it shows the carrier's.
  const std::string viewerIcon = Read(folders.icons / (id + "-1.png"));
  EXPECT_EQ(viewerIcon.substr(1, 3), "PNG");
  // Item 2 is APP.EXE, the carrier, so its icon is the one to compare with.
  EXPECT_NE(viewerIcon, Read(folders.icons / (id + "-2.png")));
  EXPECT_EQ(Read(folders.icons / (id + "-5.png")), Read(folders.icons / (id + "-2.png")));
  if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
    for (const int n : {1, 3, 4, 5}) EXPECT_TRUE(Valid(entry(n))) << n;
  }
}

// Without an installed program of the platform in the group, nothing could run the help viewer.
TEST_F(DesktopBridge, ADocumentOfThePlatformsOwnProgramNeedsAProgramOfTheGroup) {
  WriteHostFile(Root() / "data/win16/c/APP/GUIDE.HLP", "# Guide\n");
  shell::ProgmanGroup group;
  group.name = "Help only";
  group.items = {{"App Help", "C:\\APP\\GUIDE.HLP", "", 0}, {"Not ours", "C:\\APP\\SH.EXE", "", 0}};
  shell::MirrorGroupOnDesktop(group);
  const shell::DesktopFolders folders = shell::UserDesktopFolders();
  EXPECT_FALSE(fs::exists(folders.applications / (shell::DesktopGroupId(group.name) + "-1.desktop")));
  // The directory file shows that the group was mirrored, so the absent entry is a refusal of that
  // item.
  EXPECT_TRUE(fs::exists(folders.directories / (shell::DesktopGroupId(group.name) + ".directory")));
}

// What a program says of its document types is taken only when it needs no escaping.
TEST(ExportedDocumentTypes, AreTakenOnlyWhenPlain) {
  struct Case {
    const char* line;
    bool taken;
  } cases[] = {
      {"application/x-markolet\t*.mkl\tMarkolet class", true},
      {"application/vnd.a+b-c_d\t*.A1\tK\xC3\xB6rner", true},
      {"Application/X\t*.mkl\tupper case", false},
      {"application/x-a\"/>\t*.mkl\tquote", false},
      {"application\t*.mkl\tno subtype", false},
      {"application/x-a\t*.m kl\tblank", false},
      {"application/x-a\t*\tevery file", false},
      {"application/x-a\t../*.mkl\tpath", false},
      {"application/x-a\t*.mkl\t", false},
      {"application/x-a\t*.mkl\tline\rend", false},
      {"application/x-a\t*.mkl\tone\ttab too many", false},
      {"application/x-a\t*.mkl", false},
      {"", false},
  };
  // A line is taken when it has exactly three fields with a tab between them and each field is
  // plain; one tab too few or too many refuses it.
  for (const Case& test : cases) EXPECT_EQ(shell::ParseDocumentTypeLine(test.line).has_value(), test.taken) << test.line;
  const auto type = shell::ParseDocumentTypeLine("application/x-markolet\t*.mkl\tMarkolet class");
  ASSERT_TRUE(type);
  EXPECT_EQ(type->mimeType, "application/x-markolet");
  EXPECT_EQ(type->pattern, "*.mkl");
  EXPECT_EQ(type->description, "Markolet class");
}

// The id names files, so a group keeps its files when its name comes back in another case.
TEST(DesktopGroupIds, AreTheSameForNamesThatDifferOnlyInCase) {
  EXPECT_EQ(shell::DesktopGroupId("Markolet"), shell::DesktopGroupId("MARKOLET"));
  EXPECT_NE(shell::DesktopGroupId("Markolet"), shell::DesktopGroupId("Other"));
  // The string is a set of allowed characters, not a prefix. It has neither dot nor slash, so a
  // group's name cannot lead a path out of its folder.
  EXPECT_EQ(shell::DesktopGroupId("../../etc").find_first_not_of("win16-0123456789abcdef"), std::string::npos);
}

}  // namespace
