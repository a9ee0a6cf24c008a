/*
 * Plays a user at the Open dialog and checks what its lists, boxes and directory line show, and
 * what path comes back. The usual order is to make host files, call Ask, adjust the request, then
 * call Start, which runs the program until it waits in the dialog. Controls can be read only while
 * the dialog is up; the request holds the outcome once the driver reports the program finished.
 * Several tests go on to use the returned path or directory through the kernel's own calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "file_dialog_fixture.h"

namespace commdlg_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace commdlg;

TEST_F(FileDialogs, AUserFindsAClassInTheHomeFolderAndTheKernelOpensIt) {
  WriteHostFile("algebra.mkl", "grades");
  WriteHostFile("Biology 2024.mkl");
  WriteHostFile("notes.txt");
  MakeHostDirectory("classes");
  Ask(false, OFN_CREATEPROMPT);
  Start();
  ASSERT_NE(Dialog(), HWND{});
  EXPECT_EQ(Text(kDirectoryText), "h:\\");
  // The filter leaves out notes.txt, and the long host name shows as its 8.3 alias.
  EXPECT_THAT(ListItems(kFileList), ElementsAre("algebra.mkl", "biolog~1.mkl"));
  EXPECT_THAT(ListItems(kDirectoryList), ElementsAre("h:\\", "  classes"));
  EXPECT_THAT(ComboItems(kFileTypeBox), ElementsAre("Markolet Files (*.MKL)", "All Files (*.*)"));
  EXPECT_THAT(ComboItems(kDriveBox), ::testing::Contains("h: " + Home().string()));
  EXPECT_EQ(Text(kFileNameEdit), "*.mkl");

  Enter("algebra");
  ASSERT_TRUE(Driver().Finished());
  const FileRequest& request = Request();
  EXPECT_EQ(request.result, TRUE);
  EXPECT_EQ(request.error, 0u);
  EXPECT_STREQ(request.file, "h:\\algebra.mkl");
  EXPECT_STREQ(request.title, "algebra.mkl");
  EXPECT_EQ(request.ofn.nFileOffset, 3);
  EXPECT_EQ(request.ofn.nFileExtension, 11);
  EXPECT_EQ(request.ofn.nFilterIndex, 1u);

  const HFILE file = _lopen(request.file, OF_READ);
  ASSERT_NE(file, HFILE_ERROR);
  char bytes[16] = "";
  // Six bytes are read into a zeroed buffer of 16, so the text is terminated for the comparison
  // below.
  EXPECT_EQ(_lread(file, bytes, sizeof bytes), 6u);
  EXPECT_STREQ(bytes, "grades");
  _lclose(file);
}


// A name with wildcards does not end the dialog; it becomes the list's filter and stays in the
// box. Semicolons separate patterns.
TEST_F(FileDialogs, TypingAWildcardFiltersTheList) {
  WriteHostFile("algebra.mkl");
  WriteHostFile("notes.txt");
  WriteHostFile("numbers.txt");
  Ask(false, 0);
  Start();
  Enter("n*.txt");
  EXPECT_THAT(ListItems(kFileList), ElementsAre("notes.txt", "numbers.txt"));
  EXPECT_EQ(Text(kFileNameEdit), "n*.txt");
  Enter("*.mkl;*.txt");
  EXPECT_THAT(ListItems(kFileList), ElementsAre("algebra.mkl", "notes.txt", "numbers.txt"));
  Enter("*.*;*.txt");
  EXPECT_THAT(ListItems(kFileList), ElementsAre("algebra.mkl", "notes.txt", "numbers.txt")) << "each file once";
  EXPECT_FALSE(Driver().Finished());
}

TEST_F(FileDialogs, ChoosingAFileTypeListsItsFiles) {
  WriteHostFile("algebra.mkl");
  WriteHostFile("notes.txt");
  Ask(false, 0);
  Start();
  SetFocus(Item(kFileTypeBox));
  // Moves from the first type to the second. Filter indexes count from 1, so the request ends up
  // with 2.
  Driver().Key(VK_DOWN);
  EXPECT_THAT(ListItems(kFileList), ElementsAre("algebra.mkl", "notes.txt"));
  EXPECT_EQ(Text(kFileNameEdit), "*.*");
  Enter("notes.txt");
  EXPECT_EQ(Request().ofn.nFilterIndex, 2u);
  EXPECT_STREQ(Request().file, "h:\\notes.txt");
}

TEST_F(FileDialogs, ANameWithADirectoryGoesThere) {
  WriteHostFile("classes/2024/geometry.mkl");
  WriteHostFile("classes/history.mkl");
  MakeHostDirectory("classes/Old Years");
  Ask(false, 0);
  Start();

  Enter("classes");
  EXPECT_EQ(Text(kDirectoryText), "h:\\classes");
  EXPECT_THAT(ListItems(kFileList), ElementsAre("history.mkl"));
  // Each level is indented by two more spaces, and the open directory's own children follow it.
  // Old Years loses its space and is cut to six letters before ~1.
  EXPECT_THAT(ListItems(kDirectoryList), ElementsAre("h:\\", "  classes", "    2024", "    oldyea~1"));
  EXPECT_EQ(Text(kFileNameEdit), "*.mkl");

  // One entry does two things: it goes into 2024 from the directory now open, and filters by the
  // pattern after the last backslash.
  Enter("2024\\*.mkl");
  EXPECT_EQ(Text(kDirectoryText), "h:\\classes\\2024");
  EXPECT_THAT(ListItems(kFileList), ElementsAre("geometry.mkl"));

  Enter("..");
  EXPECT_EQ(Text(kDirectoryText), "h:\\classes");

  // The directory list opens what Enter chooses in it.
  SetFocus(Item(kDirectoryList));
  // Up goes from classes to the root line above it, and Return opens that line.
  Driver().Key(VK_UP);
  Driver().Key(VK_RETURN);
  EXPECT_EQ(Text(kDirectoryText), "h:\\");

  Enter("classes\\2024\\geometry");
  ASSERT_TRUE(Driver().Finished());
  EXPECT_STREQ(Request().file, "h:\\classes\\2024\\geometry.mkl");
  EXPECT_EQ(Request().ofn.nFileOffset, 16);
}

TEST_F(FileDialogs, TheDialogStartsInTheInitialDirectoryElseTheFilesElseTheHomeDrive) {
  MakeHostDirectory("classes/2024");
  struct Case {
    const char* initialDirectory;
    const char* file;
    const char* shown;
    const char* name;
  };
  // The rows follow the order of choice. An initial directory wins over the one in the file's
  // path; without one the file's directory is used; a missing one falls through, and GEO.MKL alone
  // has no directory, which leaves the home drive. In each row the directory part is stripped from
  // the name box, and a wildcard there stays as the pattern.
  const Case cases[] = {
      {"H:\\CLASSES", "H:\\CLASSES\\2024\\GEO.MKL", "h:\\classes", "GEO.MKL"},
      {nullptr, "H:\\CLASSES\\2024\\GEO.MKL", "h:\\classes\\2024", "GEO.MKL"},
      {"H:\\NOWHERE", "GEO.MKL", "h:\\", "GEO.MKL"},
      {nullptr, "h:\\classes\\*.txt", "h:\\classes", "*.txt"},
      {nullptr, "", "h:\\", "*.mkl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    OPENFILENAME& ofn = Ask(false, 0);
    ofn.lpstrInitialDir = c.initialDirectory;
    std::strcpy(Request().file, c.file);
    Start();
    EXPECT_EQ(Text(kDirectoryText), c.shown);
    EXPECT_EQ(Text(kFileNameEdit), c.name);
    Driver().Key(VK_ESCAPE);
    ASSERT_TRUE(Driver().Finished());
  }
}

TEST_F(FileDialogs, NoChangeDirPutsTheTasksDirectoryBack) {
  MakeHostDirectory("classes");
  for (const DWORD flags : {DWORD{0}, OFN_NOCHANGEDIR}) {
    char start[] = "h:\\";
    // Puts the task back at the root of H: for each round, so the first round's move into classes
    // cannot carry over to the second.
    ASSERT_EQ(DlgDirList(HWND{}, start, 0, 0, 0), TRUE);
    Ask(false, flags);
    Start();
    Enter("classes");
    Enter("algebra");
    ASSERT_TRUE(Driver().Finished());
    EXPECT_STREQ(Request().file, "h:\\classes\\algebra.mkl");
    char directory[64] = "";
    DosRegisters registers;
    registers.setAh(DOS_GET_CURRENT_DIR);
    registers.dssi = directory;
    // DOS reports the directory without its drive or leading backslash, so h:\classes reads as
    // CLASSES.
    DOS3Call(&registers);
    EXPECT_STREQ(directory, flags ? "" : "CLASSES");
  }
}

TEST_F(FileDialogs, NothingADirectoryHoldsUpsetsIt) {
  WriteHostFile("plain.mkl");
  // These names strain the mapping to 8.3 in different ways: bytes that are not UTF-8, a line
  // break, a leading dot, 204 characters, and two names that differ only in case. Next come a
  // directory that matches the file filter, a link to nothing, a link back to its own parent and a
  // chain 40 levels deep.
  WriteHostFile("bad\xff\xfename.mkl");
  WriteHostFile("new\nline.mkl");
  WriteHostFile(".hidden.mkl");
  WriteHostFile(std::string(200, 'x') + ".mkl");
  WriteHostFile("same.MKL");
  WriteHostFile("SAME.mkl");
  MakeHostDirectory("looks like a file.mkl");
  std::filesystem::create_symlink(Home() / "nowhere", Home() / "dangling.mkl");
  std::filesystem::create_symlink(Home(), Home() / "loop");
  std::filesystem::path deep = Home();
  for (int level = 0; level < 40; ++level) deep /= "level";
  std::filesystem::create_directories(deep);
  Ask(false, 0);
  Start();
  const auto files = ListItems(kFileList);
  // Only a lower bound, so the test does not fix which of the odd names are listed. The limit of
  // 12 below is 8 + 1 + 3.
  EXPECT_GE(files.size(), 6u);
  for (const std::string& file : files) {
    EXPECT_LE(file.size(), 12u) << file;
  }
  std::string deepWay;
  for (int level = 0; level < 12; ++level) deepWay += "level\\";  // deeper than DOS keeps
  for (const std::string& way : {deepWay, std::string("loop\\loop\\loop"), std::string("looks*")}) {
    Enter(way);
    // A message is allowed but not required; what matters is that the dialog survives each entry.
    if (MessageShowing() != HWND{}) Driver().Key(VK_RETURN);
    ASSERT_FALSE(Driver().Finished()) << way;
  }
  // The entries above may have moved the dialog, and the listed names belong to the root.
  Enter("h:\\");
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    Enter(file);
    if (MessageShowing() != HWND{}) Driver().Key(VK_RETURN);
    // Stops at the first name accepted, since no dialog is left to type the rest into.
    if (Driver().Finished()) break;
  }
  ASSERT_TRUE(Driver().Finished());
  EXPECT_EQ(Request().result, TRUE);
  const HFILE file = _lopen(Request().file, OF_READ);
  EXPECT_NE(file, HFILE_ERROR) << Request().file;
  _lclose(file);
}

TEST_F(FileDialogs, TheDrivesBoxGoesToAnotherDrive) {
  WriteHostFile("algebra.mkl");
  WriteHostFile("other/report.mkl");
  kernel::MapDrive('I', Home() / "other");
  // This directory is never created, which is what makes J: not ready.
  kernel::MapDrive('J', Home() / "unplugged");
  Ask(false, 0);
  Start();
  EXPECT_THAT(ComboItems(kDriveBox), ::testing::IsSupersetOf({"h: " + Home().string(), "i: " + (Home() / "other").string(),
                                                              "j: " + (Home() / "unplugged").string()}));
  SetFocus(Item(kDriveBox));
  Driver().Key(VK_DOWN);
  EXPECT_EQ(Text(kDirectoryText), "i:\\");
  EXPECT_THAT(ListItems(kFileList), ElementsAre("report.mkl"));

  // The box moves on to J: before the drive proves unusable, so it too must go back to I:, as
  // checked below.
  Driver().Key(VK_DOWN);
  ASSERT_NE(MessageShowing(), HWND{});
  EXPECT_THAT(MessageText(), HasSubstr("Drive J: is not ready"));
  Driver().Key(VK_ESCAPE);
  EXPECT_EQ(MessageShowing(), HWND{});
  EXPECT_FALSE(Driver().Finished());
  EXPECT_EQ(Text(kDirectoryText), "i:\\") << "a drive that is not ready leaves the dialog where it was";
  EXPECT_EQ(Text(kDriveBox).substr(0, 2), "i:");

  Enter("report");
  ASSERT_TRUE(Driver().Finished());
  EXPECT_STREQ(Request().file, "i:\\report.mkl");
}

TEST_F(FileDialogs, TheLabelsMnemonicsReachTheirControls) {
  Ask(false, 0);
  Start();
  struct Case {
    UINT key;
    int focused;
  };
  const Case cases[] = {
      {'D', kDirectoryList}, {'T', kFileTypeBox}, {'V', kDriveBox}, {'N', kFileNameEdit}, {'R', kReadOnlyBox},
  };
  for (const auto& c : cases) {
    // With Alt held the letter picks a label's control instead of being typed into the one with
    // the focus.
    Driver().Key(c.key, host::Modifiers{.alt = true});
    EXPECT_EQ(GetFocus(), Item(c.focused)) << static_cast<char>(c.key);
  }
  EXPECT_FALSE(Driver().Finished());
}

TEST_F(FileDialogs, ADoubleClickOnAFileChoosesIt) {
  WriteHostFile("algebra.mkl");
  WriteHostFile("history.mkl");
  Ask(false, OFN_FILEMUSTEXIST);
  Start();
  RECT item{};
  // Item 1 is the second file, history.mkl. The offsets of 4 and 2 put the click just inside its
  // row.
  SendMessage(Item(kFileList), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  Driver().Click(Item(kFileList), item.left + 4, item.top + 2);
  EXPECT_EQ(Text(kFileNameEdit), "history.mkl");
  // The single click only filled in the name; the double click also acts as OK.
  Driver().DoubleClick(Item(kFileList), item.left + 4, item.top + 2);
  ASSERT_TRUE(Driver().Finished());
  EXPECT_STREQ(Request().file, "h:\\history.mkl");
}

UINT HookSaw = 0;

// A nonzero return keeps the message from the dialog, so OK is swallowed while everything else
// passes. WM_INITDIALOG carries the caller's own record in lParam, and comparing addresses shows
// that it is not a copy.
UINT RefuseOk(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG && reinterpret_cast<OPENFILENAME*>(lParam) == &Request().ofn) ++HookSaw;
  return message == WM_COMMAND && wParam == IDOK;
}

TEST_F(FileDialogs, AHookSeesTheMessagesFirst) {
  OPENFILENAME& ofn = Ask(false, OFN_ENABLEHOOK);
  ofn.lpfnHook = RefuseOk;
  Start();
  EXPECT_EQ(HookSaw, 1u);
  Enter("algebra");
  EXPECT_FALSE(Driver().Finished()) << "the hook kept OK from the dialog";
  // Escape arrives as IDCANCEL, which the hook lets through, so the dialog can still end.
  Driver().Key(VK_ESCAPE);
  EXPECT_TRUE(Driver().Finished());
}

}  // namespace
}  // namespace commdlg_test
