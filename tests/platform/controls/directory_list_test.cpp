// LB_DIR, DlgDirList and DlgDirSelect over a temporary drive D:, read through DOS.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "control_test_program.h"
#include "gdi/text_trace.h"
#include "platform/kernel/temporary_drives.h"
#include "win16.h"

namespace controls_test {
namespace {

// The dialog functions are given control identifiers instead of handles, so the list and the
// static are created with these and looked up by them.
constexpr int kListId = 7;
constexpr int kPathId = 8;

// D: holds three grade books (one read-only), a note, a hidden file and two directories, one
// of them with a grade book of its own. C: and D: are the only drives.
class DirectoryList : public TemporaryDrives {
 protected:
  // Builds the same drives and files for every test but starts no program; a test calls Start
  // itself, with the list style it needs.
  void SetUp() override {
    TemporaryDrives::SetUp();
    // The drive listings below are compared in full, so a further mapped letter would add an entry
    // and fail them.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      if (letter != 'C' && letter != 'D') kernel::UnmapDrive(letter);
    }
    for (const char* name : {"algebra.mkl", "history.mkl", "locked.mkl", "notes.txt", ".secret", "reports/term1.mkl"}) {
      WriteHostFile(OnD(name));
    }
    std::filesystem::create_directories(OnD("old"));
    ::chmod(OnD("locked.mkl").c_str(), 0444);
  }

  // A list box in the order given (no LBS_SORT) and the static that shows the directory.
  void Start(DWORD listStyle = WS_VSCROLL) {
    // The handle is stored from inside the callback, so list() is of use once Start has returned.
    program_ = std::make_unique<ControlTestProgram>([this, listStyle](HWND parent) {
      list_ = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | listStyle, 10, 10, 150, 200, parent,
                           static_cast<HMENU>(kListId), 0, nullptr);
      CreateWindow("static", "", WS_CHILD | WS_VISIBLE, 170, 10, 200, 20, parent, static_cast<HMENU>(kPathId), 0,
                   nullptr);
    });
  }

  HWND dialog() const { return program_->parent(); }
  ControlTestProgram& program() { return *program_; }
  HWND list() const { return list_; }

  // Reads the list back through messages, in display order. LB_GETTEXT is told no buffer size, so
  // the 64 bytes must hold the longest entry; the names used here are far shorter.
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    const auto count = SendMessage(list_, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
      char text[64] = {};
      SendMessage(list_, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      items.emplace_back(text);
    }
    return items;
  }

  std::string PathShown() const {
    char text[64] = {};
    GetWindowText(GetDlgItem(dialog(), kPathId), text, sizeof text);
    return text;
  }

 private:
  std::unique_ptr<ControlTestProgram> program_;
  HWND list_ = 0;
};

using Listing = std::vector<std::string>;

TEST_F(DirectoryList, FlagsChooseWhatIsListed) {
  // Without DDL_EXCLUSIVE the flags add to the ordinary files; with it, just the kinds named are
  // listed. That is why DDL_READWRITE still shows the read-only "locked.mkl". Files come first,
  // then directories, then drives, and "[..]" appears in a subdirectory but not in the root.
  const struct {
    UINT flags;
    const char* pattern;
    Listing listed;
  } cases[] = {
      {DDL_READWRITE, "D:\\*.MKL", {"algebra.mkl", "history.mkl", "locked.mkl"}},
      {DDL_READWRITE, "D:\\*.*", {"algebra.mkl", "history.mkl", "locked.mkl", "notes.txt"}},
      // Directories are listed whatever the pattern: they lead to the other files.
      {DDL_DIRECTORY, "D:\\*.TXT", {"notes.txt", "[old]", "[reports]"}},
      {DDL_DIRECTORY | DDL_EXCLUSIVE, "D:\\*.*", {"[old]", "[reports]"}},
      {DDL_READONLY | DDL_EXCLUSIVE, "D:\\*.*", {"locked.mkl"}},
      {DDL_DRIVES | DDL_EXCLUSIVE, "D:\\*.*", {"[-c-]", "[-d-]"}},
      {DDL_DIRECTORY | DDL_DRIVES, "D:\\REPORTS\\*.MKL", {"term1.mkl", "[..]", "[-c-]", "[-d-]"}},
      {DDL_READWRITE, "D:\\*.DOC", {}},
  };
  Start();
  for (const auto& c : cases) {
    // LB_DIR adds to what the list holds, so each case starts by emptying it.
    SendMessage(list(), LB_RESETCONTENT, 0, 0);
    const LRESULT last = SendMessage(list(), LB_DIR, c.flags, reinterpret_cast<LPARAM>(c.pattern));
    EXPECT_EQ(Items(), c.listed) << std::hex << c.flags << " " << c.pattern;
    // The result is the index of the last entry added: 2 for three files, and -1, the value of
    // LB_ERR, when nothing matches.
    EXPECT_EQ(last, static_cast<LRESULT>(c.listed.size()) - 1) << std::hex << c.flags << " " << c.pattern;
  }
}

TEST_F(DirectoryList, HiddenFilesOnlyWhenAskedFor) {
  Start();
  SendMessage(list(), LB_DIR, DDL_READWRITE, reinterpret_cast<LPARAM>("D:\\*.*"));
  const Listing plain = Items();
  SendMessage(list(), LB_RESETCONTENT, 0, 0);
  SendMessage(list(), LB_DIR, DDL_HIDDEN, reinterpret_cast<LPARAM>("D:\\*.*"));
  const Listing withHidden = Items();
  // DDL_HIDDEN adds ".secret" to the four ordinary files, giving five; with DDL_EXCLUSIVE it is
  // left alone. Counts are compared, so the test does not depend on how DOS spells that name.
  ASSERT_EQ(withHidden.size(), plain.size() + 1);
  SendMessage(list(), LB_RESETCONTENT, 0, 0);
  SendMessage(list(), LB_DIR, DDL_HIDDEN | DDL_EXCLUSIVE, reinterpret_cast<LPARAM>("D:\\*.*"));
  EXPECT_EQ(Items().size(), 1u);
}

// The list is drawn once it is filled, and stays shown.
TEST_F(DirectoryList, TheListingIsShown) {
  Start();
  // Lets the painting from start-up finish before tracing begins, so that the trace holds the
  // drawing caused by LB_DIR.
  program().driver().RunFor(0);
  gdi::EnableTextTrace(true);
  SendMessage(list(), LB_DIR, DDL_DIRECTORY, reinterpret_cast<LPARAM>("D:\\*.TXT"));
  program().driver().RunFor(0);
  Listing drawn;
  for (const gdi::DrawnText& text : gdi::TextTrace()) {
    if (text.window == list()) drawn.push_back(text.text);
  }
  // Comparing the whole trace also shows that each entry is drawn once, not again for every item
  // added.
  EXPECT_EQ(drawn, (Listing{"notes.txt", "[old]", "[reports]"}));
  EXPECT_TRUE(GetWindowLong(list(), GWL_STYLE) & WS_VISIBLE);
}

TEST_F(DirectoryList, APathThatLeadsNowhereListsNothing) {
  Start();
  // A missing drive, a missing directory, and a file used as if it were a directory. All three
  // must give LB_ERR, even though DDL_DIRECTORY lists directories whatever the pattern.
  for (const char* pattern : {"Q:\\*.*", "D:\\NOWHERE\\*.*", "D:\\NOTES.TXT\\*.*"}) {
    EXPECT_EQ(SendMessage(list(), LB_DIR, DDL_DIRECTORY, reinterpret_cast<LPARAM>(pattern)), LB_ERR) << pattern;
    EXPECT_TRUE(Items().empty()) << pattern;
  }
}

TEST_F(DirectoryList, ASortedListSortsTheListing) {
  Start(LBS_SORT | WS_VSCROLL);
  SendMessage(list(), LB_DIR, DDL_DIRECTORY, reinterpret_cast<LPARAM>("D:\\*.MKL"));
  // Sorting applies to the bracketed text as it stands, and '[' comes before the lower-case
  // letters, so directories move ahead of the files.
  EXPECT_EQ(Items(), (Listing{"[old]", "[reports]", "algebra.mkl", "history.mkl", "locked.mkl"}));
}

TEST_F(DirectoryList, DlgDirListChangesToThePathAndKeepsThePattern) {
  Start();
  // The rows depend on their order, because each one changes the current directory the next starts
  // from. ".." is taken from D:\REPORTS and leads to the root, and the plain "REPORTS" after it is
  // taken from there.
  const struct {
    const char* given;
    const char* patternLeft;
    const char* current;
    const char* shown;
    Listing listed;
  } cases[] = {
      {"D:\\REPORTS\\*.MKL", "*.MKL", "D:\\REPORTS", "d:\\reports", {"term1.mkl", "[..]"}},
      // "*.*" would not fit where ".." was: the buffer keeps what it held.
      {"..", "..", "D:\\", "d:\\", {"algebra.mkl", "history.mkl", "locked.mkl", "notes.txt", "[old]", "[reports]"}},
      {"REPORTS", "*.*", "D:\\REPORTS", "d:\\reports", {"term1.mkl", "[..]"}},
      {"D:\\*.TXT", "*.TXT", "D:\\", "d:\\", {"notes.txt", "[old]", "[reports]"}},
  };
  for (const auto& c : cases) {
    // The buffer is both input and output: the directory part is taken off and the pattern is left
    // in it. It is therefore filled afresh for each case and cannot be a string literal.
    char path[128];
    lstrcpy(path, c.given);
    EXPECT_TRUE(DlgDirList(dialog(), path, kListId, kPathId, DDL_DIRECTORY)) << c.given;
    EXPECT_STREQ(path, c.patternLeft) << c.given;
    EXPECT_EQ(CurrentDosDirectory(), c.current) << c.given;
    EXPECT_EQ(PathShown(), c.shown) << c.given;
    EXPECT_EQ(Items(), c.listed) << c.given;
  }
}

TEST_F(DirectoryList, DlgDirListRefusesAPathThatLeadsNowhere) {
  Start();
  // A path ending in a backslash names a directory without a pattern. This moves to a known place
  // with a filled list, so the refusals below have something they could wrongly change.
  char start[] = "D:\\REPORTS\\";
  ASSERT_TRUE(DlgDirList(dialog(), start, kListId, kPathId, DDL_READWRITE));
  const Listing before = Items();
  for (const char* given : {"Q:\\*.*", "D:\\NOWHERE\\*.MKL", "C:\\NOWHERE\\*.*"}) {
    char path[128];
    lstrcpy(path, given);
    EXPECT_FALSE(DlgDirList(dialog(), path, kListId, kPathId, DDL_DIRECTORY)) << given;
    // A refusal must leave everything alone: the buffer, the current directory and the entries
    // already listed.
    EXPECT_STREQ(path, given);
    EXPECT_EQ(CurrentDosDirectory(), "D:\\REPORTS") << given;
    EXPECT_EQ(Items(), before) << given;
  }
}

TEST_F(DirectoryList, DlgDirSelectGivesThePathOfTheChoice) {
  // The decoration of an entry decides its path: "[reports]" loses the brackets and gains a
  // backslash, "[-c-]" becomes "c:", and a file name without an extension gets a final dot. The
  // result is TRUE for directories and drives, FALSE for files.
  const struct {
    const char* item;
    const char* path;
    BOOL isDirectory;
  } cases[] = {
      {"algebra.mkl", "algebra.mkl", FALSE},
      {"readme", "readme.", FALSE},
      {"[reports]", "reports\\", TRUE},
      {"[..]", "..\\", TRUE},
      {"[-c-]", "c:", TRUE},
  };
  Start();
  // The filler text shows that a call without a selection writes nothing into the buffer.
  char path[128] = "untouched";
  EXPECT_FALSE(DlgDirSelect(dialog(), path, kListId));  // no selection yet
  EXPECT_STREQ(path, "untouched");
  for (const auto& c : cases) {
    SendMessage(list(), LB_RESETCONTENT, 0, 0);
    SendMessage(list(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.item));
    SendMessage(list(), LB_SETCURSEL, 0, 0);
    EXPECT_EQ(DlgDirSelect(dialog(), path, kListId), c.isDirectory) << c.item;
    EXPECT_STREQ(path, c.path) << c.item;
  }
  // The list still holds "[-c-]" from the last case. Its path "c:" takes three bytes with the
  // terminator and so fits in four.
  char small[4];
  SendMessage(list(), LB_SETCURSEL, 0, 0);
  EXPECT_TRUE(DlgDirSelectEx(dialog(), small, sizeof small, kListId));
  EXPECT_STREQ(small, "c:");
}

TEST_F(DirectoryList, ComboBoxesListDrivesToo) {
  // Declared before the program because the callback writes to it by reference. This test makes
  // its own program with a combo box and does not call Start.
  HWND combo = 0;
  ControlTestProgram program([&](HWND parent) {
    combo = CreateWindow("combobox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 10, 150, 200, parent,
                         static_cast<HMENU>(kListId), 0, nullptr);
  });
  char path[128] = "D:\\*.*";
  // The 0 stands where the static's identifier would go, so no directory is shown anywhere.
  EXPECT_TRUE(DlgDirListComboBox(program.parent(), path, kListId, 0, DDL_DRIVES | DDL_EXCLUSIVE));
  EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 2);
  // The drives are listed in letter order, C: at 0 and D: at 1.
  SendMessage(combo, CB_SETCURSEL, 1, 0);
  char chosen[128] = {};
  EXPECT_TRUE(DlgDirSelectComboBox(program.parent(), chosen, kListId));
  EXPECT_STREQ(chosen, "d:");
}

}  // namespace
}  // namespace controls_test
