// Documents opened by the programs WIN.INI associates with them, and programs started as they
// are, through FindExecutable and ShellExecute.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/kernel/temporary_drives.h"
#include "process/program_driver.h"
#include "win16.h"

namespace {

struct Started {
  std::string arguments;
  UINT show = 0;
  int times = 0;
  std::string directory;  // the current drive and directory it started in
};
Started started;

UINT Recorder(LPCSTR arguments, UINT show) {
  started.arguments = arguments;
  started.show = show;
  started.directory = TemporaryDrives::CurrentDosDirectory();
  ++started.times;
  return 40;
}

class Associations : public TemporaryDrives {
 protected:
  void SetUp() override {
    TemporaryDrives::SetUp();
    started = Started{};
    kernel::RegisterBuiltinProgram("RECORDER", Recorder);
    const std::filesystem::path app = Root() / "data/win16/c/APP";
    std::filesystem::create_directories(app);
    std::filesystem::copy_file(STARTED_PROGRAM, app / "APP.EXE");
    for (const char* name : {"NOTES.TXT", "DATA.REC", "PLAIN.ZZZ"}) WriteHostFile(app / name, "x");
    WriteHostFile(app / "GUIDE.HLP", "# Guide\n\nRead on.\n");
    WriteProfileString("extensions", "rec", "recorder.exe ^.rec");
    WriteProfileString("extensions", "zzz", "recorder");
    WriteProfileString("extensions", "cut", ("recorder " + std::string(2000, 'x')).c_str());
    WriteHostFile(app / "LONG.CUT", "x");
  }
};

TEST_F(Associations, FindExecutableNamesTheProgramOfADocumentOrTheProgramItself) {
  struct Case {
    const char* file;
    const char* directory;
    UINT code;
    const char* program;
  } const cases[] = {
      {"C:\\APP\\GUIDE.HLP", nullptr, 33, "winhelp.exe"},  // the platform's own association
      {"guide.hlp", "C:\\APP", 33, "winhelp.exe"},
      {"GUIDE.HLP", "C:\\APP\\", 33, "winhelp.exe"},
      {"C:\\APP\\DATA.REC", "D:\\", 33, "recorder.exe"},  // a full path ignores the directory
      {"C:\\APP\\NOTES.TXT", nullptr, SE_ERR_NOASSOC, ""},
      {"C:\\APP\\MISSING.HLP", nullptr, SE_ERR_FNF, ""},
      {"C:\\NOWHERE\\GUIDE.HLP", nullptr, SE_ERR_PNF, ""},
      {"C:\\APP\\APP.EXE", nullptr, 33, "C:\\APP\\APP.EXE"},
      {"app", "C:\\APP", 33, "C:\\APP\\APP.EXE"},  // WinExec's form, without .EXE
      {"C:\\APP\\GONE.EXE", nullptr, SE_ERR_FNF, ""},
      {"recorder", nullptr, 33, "recorder"},  // a program of the platform's own
      {"", nullptr, SE_ERR_FNF, ""},
      {"GUIDE.HLP", "C:\\NOWHERE", SE_ERR_PNF, ""},
      {"GUIDE.HLP", "C:\\APP\\NOTES.TXT", SE_ERR_PNF, ""},
  };
  for (const Case& c : cases) {
    char result[128] = "(untouched)";
    EXPECT_EQ(static_cast<UINT>(FindExecutable(c.file, c.directory, result)), c.code) << c.file;
    EXPECT_STREQ(result, c.program) << c.file;
  }
  EXPECT_EQ(started.times, 0);
}

TEST_F(Associations, ShellExecuteOpensADocumentWithItsProgramAndStartsAProgramAsItIs) {
  struct Case {
    const char* operation;
    const char* file;
    const char* parameters;
    const char* directory;
    UINT code;
    const char* arguments;  // what the recorder was given; null when it was not started
    const char* startedIn;  // its current directory then; null: the caller's
  } const cases[] = {
      {nullptr, "C:\\APP\\DATA.REC", "not for documents", nullptr, 40, "C:\\APP\\DATA.rec", nullptr},
      {"open", "data.rec", nullptr, "C:\\APP", 40, "C:\\APP\\DATA.rec", "C:\\APP"},
      {"OPEN", "C:\\APP\\PLAIN.ZZZ", nullptr, "", 40, "C:\\APP\\PLAIN.ZZZ", nullptr},  // no '^': appended
      {nullptr, "recorder", "-x y", nullptr, 40, "-x y", nullptr},
      {nullptr, "C:\\WINDOWS\\RECORDER.EXE", nullptr, "D:\\", 40, "", "D:\\"},
      {nullptr, "recorder", nullptr, "c:\\app\\", 40, "", "C:\\APP"},
      {"print", "C:\\APP\\DATA.REC", nullptr, nullptr, SE_ERR_NOASSOC, nullptr, nullptr},
      {nullptr, "C:\\APP\\NOTES.TXT", nullptr, nullptr, SE_ERR_NOASSOC, nullptr, nullptr},
      {nullptr, "C:\\APP\\LONG.CUT", nullptr, nullptr, SE_ERR_NOASSOC, nullptr, nullptr},  // not cut
      {nullptr, "C:\\APP\\GONE.REC", nullptr, nullptr, SE_ERR_FNF, nullptr, nullptr},
      {nullptr, "C:\\APP\\GONE.EXE", nullptr, nullptr, SE_ERR_FNF, nullptr, nullptr},
      {nullptr, "", nullptr, nullptr, SE_ERR_FNF, nullptr, nullptr},
      {nullptr, "recorder", nullptr, "C:\\NOWHERE", SE_ERR_PNF, nullptr, nullptr},
  };
  const std::string before = CurrentDosDirectory();
  for (const Case& c : cases) {
    started = Started{};
    EXPECT_EQ(static_cast<UINT>(ShellExecute(0, c.operation, c.file, c.parameters, c.directory, SW_SHOWMINIMIZED)),
              c.code)
        << c.file;
    EXPECT_EQ(started.times, c.arguments ? 1 : 0) << c.file;
    if (c.arguments == nullptr) continue;
    EXPECT_EQ(started.arguments, c.arguments) << c.file;
    EXPECT_EQ(started.show, static_cast<UINT>(SW_SHOWMINIMIZED)) << c.file;
    // A program starts in the directory given, and the caller's stays as it was.
    EXPECT_EQ(started.directory, c.startedIn ? c.startedIn : before) << c.file;
    EXPECT_EQ(CurrentDosDirectory(), before) << c.file;
  }
}

UINT guideOpened = 0;  // what ShellExecute gave the program below

int OpenGuide(HINSTANCE, HINSTANCE, LPSTR, int) {
  guideOpened = static_cast<UINT>(ShellExecute(0, nullptr, "C:\\APP\\GUIDE.HLP", nullptr, nullptr, SW_SHOW));
  MSG message;
  while (GetMessage(&message, 0, 0, 0)) DispatchMessage(&message);
  return 0;
}

// With the platform's own association, a help file opens in the help viewer.
TEST_F(Associations, AHelpFileOpensInTheHelpViewer) {
  host::ProgramDriver driver(OpenGuide, "");
  EXPECT_EQ(guideOpened, 33u);
  const HWND viewer = FindWindow("HelpViewer", "GUIDE.HLP");
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(IsWindowVisible(viewer));
}

}  // namespace
