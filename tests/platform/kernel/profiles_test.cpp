/*
 * Checks reading and writing of INI files and the starting of built-in programs by WinExec. Each
 * test gets fresh drives from TemporaryDrives, writes through the profile calls or straight to the
 * host file, and then looks at the other side. Comparing the host file byte for byte pins down
 * line ends, blank lines and the order of entries, which reading back through the calls would not
 * show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/kernel.h"
#include "temporary_drives.h"

namespace {

class Profiles : public TemporaryDrives {
 protected:
  // The host file behind a bare INI name; drive C: lies below the data directory that the fixture
  // sets.
  std::filesystem::path WindowsFile(const char* name) const { return Root() / "data/win16/c/WINDOWS" / name; }

  // The default "(none)" tells a missing key from one with an empty value.
  std::string Read(const char* section, const char* key, const char* file = "progman.ini") {
    char buffer[64];
    GetPrivateProfileString(section, key, "(none)", buffer, sizeof buffer, file);
    return buffer;
  }
};

TEST_F(Profiles, BareNamesLiveInTheWindowsDirectory) {
  EXPECT_TRUE(WritePrivateProfileString("Settings", "Window", "64 48 576 384 1", "progman.ini"));
  EXPECT_EQ(ReadHostFile(WindowsFile("progman.ini")), "[Settings]\r\nWindow=64 48 576 384 1\r\n");
  EXPECT_EQ(Read("settings", "WINDOW"), "64 48 576 384 1");
  EXPECT_EQ(Read("Settings", "Other"), "(none)");
  EXPECT_EQ(Read("Nowhere", "Window", "missing.ini"), "(none)");
}

TEST_F(Profiles, WritesKeepTheRestOfTheFile) {
  WriteHostFile(WindowsFile("app.ini"), "; comment\r\n[One]\r\nA=1\r\n\r\n[Two]\r\nB = \"quoted\" \r\n");
  // Sections and keys match in any case. A new key goes after the section's last entry and before
  // the blank line, a changed one takes the caller's spelling (B becomes b), and a new section is
  // added at the end.
  EXPECT_TRUE(WritePrivateProfileString("one", "C", "3", "app.ini"));
  EXPECT_TRUE(WritePrivateProfileString("Two", "b", "changed", "app.ini"));
  EXPECT_TRUE(WritePrivateProfileString("Three", "D", "4", "app.ini"));
  EXPECT_EQ(ReadHostFile(WindowsFile("app.ini")),
            "; comment\r\n[One]\r\nA=1\r\nC=3\r\n\r\n[Two]\r\nb=changed\r\n\r\n[Three]\r\nD=4\r\n");
  // A null value deletes the key, and a null key deletes the whole section with its heading.
  EXPECT_TRUE(WritePrivateProfileString("One", "A", nullptr, "app.ini"));
  EXPECT_TRUE(WritePrivateProfileString("Two", nullptr, nullptr, "app.ini"));
  EXPECT_EQ(ReadHostFile(WindowsFile("app.ini")), "; comment\r\n[One]\r\nC=3\r\n\r\n[Three]\r\nD=4\r\n");
}

TEST_F(Profiles, ValuesQuotesNumbersAndKeyLists) {
  WriteHostFile(WindowsFile("app.ini"), "[S]\r\nQuoted = \"a b\" \r\nCount=42x\r\nWord=abc\r\n");
  EXPECT_EQ(Read("S", "Quoted", "app.ini"), "a b");
  // The number ends at the first character that is no digit, so "42x" gives 42. A value without
  // digits gives 0; the default 7 is only for a missing key.
  EXPECT_EQ(GetPrivateProfileInt("S", "Count", 7, "app.ini"), 42u);
  EXPECT_EQ(GetPrivateProfileInt("S", "Word", 7, "app.ini"), 0u);
  EXPECT_EQ(GetPrivateProfileInt("S", "None", 7, "app.ini"), 7u);
  char keys[32];
  // A null key lists the section's keys, each with its NUL: 7 + 6 + 5 = 18. The second NUL that
  // ends the list is not counted, hence the 19 bytes compared below.
  EXPECT_EQ(GetPrivateProfileString("S", nullptr, "", keys, sizeof keys, "app.ini"), 18);
  EXPECT_EQ(std::string(keys, 19), std::string("Quoted\0Count\0Word\0\0", 19));
}

TEST_F(Profiles, LineBreaksCannotAddLinesOfTheirOwn) {
  // A value is cut at its first line break and still written, while a section with a line break or
  // a key with an equals sign is refused.
  EXPECT_TRUE(WritePrivateProfileString("S", "Key", "value\r\n[Injected]\r\nX=1", "app.ini"));
  EXPECT_FALSE(WritePrivateProfileString("S\n[T]", "Key", "v", "app.ini"));
  EXPECT_FALSE(WritePrivateProfileString("S", "K=ey", "v", "app.ini"));
  EXPECT_EQ(ReadHostFile(WindowsFile("app.ini")), "[S]\r\nKey=value\r\n");
}

TEST_F(Profiles, WinIniThroughTheProfileCalls) {
  EXPECT_TRUE(WriteProfileString("windows", "Beep", "yes"));
  char value[8];
  EXPECT_EQ(GetProfileString("Windows", "beep", "", value, sizeof value), 3);
  EXPECT_STREQ(value, "yes");
  EXPECT_TRUE(std::filesystem::exists(WindowsFile("win.ini")));
}

// A fresh Windows directory gets the WIN.INI Setup wrote: the platform's own programs open
// their documents. One of the user's, in whatever case, stays as it is and is the only one.
TEST_F(Profiles, AFreshWindowsDirectoryHasTheDefaultWinIni) {
  char association[64];
  GetProfileString("extensions", "hlp", "", association, sizeof association);
  EXPECT_STREQ(association, "winhelp.exe ^.hlp");

  // The host may tell win.ini from WIN.INI, so the default file has to go before the user's is put
  // in its place.
  std::filesystem::remove(WindowsFile("win.ini"));
  WriteHostFile(WindowsFile("WIN.INI"), "[windows]\r\nBeep=no\r\n");
  kernel::ResetDrives();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(WindowsFile("")))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"WIN.INI"});
  EXPECT_EQ(ReadHostFile(WindowsFile("WIN.INI")), "[windows]\r\nBeep=no\r\n");
  // 6 is the length of "(none)": no default association was mixed into the user's file.
  EXPECT_EQ(GetProfileString("extensions", "hlp", "(none)", association, sizeof association), 6);
}

// Registration takes a plain function, which can't capture, so what it was given is kept in these
// globals for the test to read.
UINT StartedShow = 0;
std::string StartedArguments;
UINT StartProgramManager(LPCSTR arguments, UINT show) {
  StartedArguments = arguments;
  StartedShow = show;
  return 33;
}

// WinExec looks for a program it does not know on the drives, so it needs drives of its own.
class Programs : public TemporaryDrives {};

TEST_F(Programs, WinExecStartsRegisteredPrograms) {
  kernel::RegisterBuiltinProgram("PROGMAN", StartProgramManager);
  // The result 33 is the started function's own, passed on by WinExec.
  EXPECT_EQ(WinExec("progman", 1), 33u);
  EXPECT_EQ(StartedShow, 1u);
  // A directory and extension don't hide the built-in program, and its arguments arrive without
  // the space before them.
  EXPECT_EQ(WinExec("C:\\WINDOWS\\PROGMAN.EXE /x", 3), 33u);
  EXPECT_EQ(StartedArguments, "/x");
  EXPECT_EQ(WinExec("NOSUCH", 1), 2u);
  EXPECT_EQ(WinExec("", 1), 2u);
}

}  // namespace
