// What OK does with the name typed: prompts, refusals, the default extension, and what is
// written back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "file_dialog_fixture.h"

namespace commdlg_test {
namespace {

using ::testing::HasSubstr;
using namespace commdlg;

// The name is typed without an extension, and the question must already name algebra.mkl: the
// default extension is added before the dialog looks for an existing file.
TEST_F(FileDialogs, SaveAsAsksBeforeReplacingAFile) {
  WriteHostFile("algebra.mkl");
  Ask(true, OFN_OVERWRITEPROMPT);
  Start();
  EXPECT_EQ(Dialog() != HWND{}, true);
  Enter("algebra");
  ASSERT_NE(MessageShowing(), HWND{});
  EXPECT_THAT(MessageText(), HasSubstr("h:\\algebra.mkl"));
  EXPECT_THAT(MessageText(), HasSubstr("replace"));
  Driver().Key('N');
  EXPECT_EQ(MessageShowing(), HWND{});
  ASSERT_FALSE(Driver().Finished()) << "No keeps the dialog";
  EXPECT_EQ(GetFocus(), Item(kFileNameEdit));

  // The same dialog is still running, so this answers the question a second time without a new Ask
  // or Start.
  Enter("algebra");
  Driver().Key('Y');
  ASSERT_TRUE(Driver().Finished());
  EXPECT_EQ(Request().result, TRUE);
  EXPECT_STREQ(Request().file, "h:\\algebra.mkl");

  // Ask clears the request, so the path checked below cannot be left over from the first program.
  Ask(true, OFN_OVERWRITEPROMPT);
  Start();
  Enter("history");
  EXPECT_TRUE(Driver().Finished()) << "a new name needs no question";
  EXPECT_STREQ(Request().file, "h:\\history.mkl");
}

TEST_F(FileDialogs, OpenAsksBeforeCreatingAFile) {
  Ask(false, OFN_CREATEPROMPT);
  Start();
  Enter("newclass");
  ASSERT_NE(MessageShowing(), HWND{});
  EXPECT_THAT(MessageText(), HasSubstr("h:\\newclass.mkl"));
  EXPECT_THAT(MessageText(), HasSubstr("create"));
  Driver().Key('N');
  ASSERT_FALSE(Driver().Finished());
  Enter("newclass");
  Driver().Key('Y');
  ASSERT_TRUE(Driver().Finished());
  EXPECT_STREQ(Request().file, "h:\\newclass.mkl");
  // The dialog hands back a path; the test creates the file itself, to show that the path leads
  // into the home folder.
  const HFILE file = _lcreat(Request().file, 0);
  ASSERT_NE(file, HFILE_ERROR);
  _lclose(file);
  EXPECT_TRUE(std::filesystem::exists(Home() / "newclass.mkl"));
}

TEST_F(FileDialogs, NamesThatCannotBeHadAreRefusedAndTheDialogStays) {
  MakeHostDirectory("classes");
  struct Case {
    const char* typed;
    DWORD flags;
    const char* saying;
  };
  // The first four break the DOS form of eight characters, a dot and three more, or use a
  // character it does not allow: toolongname has 11 letters and mkls has 4. The next ones are well
  // formed but name something missing. OFN_CREATEPROMPT offers to create a file, not a directory,
  // so a missing directory is still refused.
  const Case cases[] = {
      {"a b.mkl", 0, "not a valid file name"},
      {"toolongname.mkl", 0, "not a valid file name"},
      {"class.mkls", 0, "not a valid file name"},
      {"a+b", 0, "not a valid file name"},
      {"missing", OFN_FILEMUSTEXIST, "File not found"},
      {"nowhere\\a.mkl", OFN_PATHMUSTEXIST, "Path not found"},
      {"nowhere\\a.mkl", OFN_CREATEPROMPT, "Path not found"},
      {"nowhere\\*.mkl", 0, "Path not found"},
      {"q:\\a.mkl", 0, "not available"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Ask(false, c.flags);
    Start();
    Enter(c.typed);
    ASSERT_NE(MessageShowing(), HWND{});
    EXPECT_THAT(MessageText(), HasSubstr(c.saying));
    // Return goes to the message box and closes only that; the dialog beneath must still be there
    // with its focus back.
    Driver().Key(VK_RETURN);
    EXPECT_EQ(MessageShowing(), HWND{});
    ASSERT_FALSE(Driver().Finished());
    EXPECT_EQ(GetFocus(), Item(kFileNameEdit));
    // EM_GETSEL packs the start in the low word and the end in the high word. For "a b.mkl" that
    // is 0 and 7.
    EXPECT_EQ(SendMessage(Item(kFileNameEdit), EM_GETSEL, 0, 0), MAKELONG(0, std::strlen(c.typed)))
        << "the name is selected, ready to be typed over";
    Driver().Key(VK_ESCAPE);
    ASSERT_TRUE(Driver().Finished());
  }
}

// The counterpart of the refusals above: with no OFN_PATHMUSTEXIST the missing directory is
// accepted, and the default extension is still added.
TEST_F(FileDialogs, WithoutFlagsANameInAMissingDirectoryIsGivenAsTyped) {
  Ask(true, 0);
  Start();
  Enter("nowhere\\report");
  ASSERT_TRUE(Driver().Finished());
  EXPECT_EQ(Request().result, TRUE);
  EXPECT_STREQ(Request().file, "h:\\nowhere\\report.mkl");
}

TEST_F(FileDialogs, TheDefaultExtensionAndWhatIsWrittenBack) {
  WriteHostFile("readme");
  WriteHostFile("notes.txt");
  WriteHostFile("Biology 2024.mkl");
  struct Case {
    const char* typed;
    const char* file;
    UINT extension;
    bool extensionDifferent;
  };
  // The extension number is an index into the full path. In h:\algebra.mkl the name starts at 3,
  // the dot is at 10 and the extension at 11. For h:\readme, which has none, it is 9, the index of
  // the terminating zero. The dot typed after readme keeps mkl from being added, and Biology 2024
  // is accepted despite its space because a host file of that name exists, so its short alias
  // comes back.
  const Case cases[] = {
      {"algebra", "h:\\algebra.mkl", 11, false},
      {"readme.", "h:\\readme", 9, true},
      {"notes.txt", "h:\\notes.txt", 9, true},
      {"ALGEBRA.MKL", "h:\\algebra.mkl", 11, false},
      {"Biology 2024", "h:\\biolog~1.mkl", 12, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Ask(true, OFN_HIDEREADONLY);
    Start();
    EXPECT_FALSE(IsWindowVisible(Item(kReadOnlyBox)));
    Enter(c.typed);
    ASSERT_TRUE(Driver().Finished());
    EXPECT_STREQ(Request().file, c.file);
    EXPECT_EQ(Request().ofn.nFileOffset, 3);
    EXPECT_EQ(Request().ofn.nFileExtension, c.extension);
    EXPECT_STREQ(Request().title, c.file + 3);
    EXPECT_EQ((Request().ofn.Flags & OFN_EXTENSIONDIFFERENT) != 0, c.extensionDifferent);
  }
}

TEST_F(FileDialogs, TheReadOnlyBoxIsReported) {
  WriteHostFile("algebra.mkl");
  Ask(false, 0);
  Start();
  ASSERT_TRUE(IsWindowVisible(Item(kReadOnlyBox)));
  // Space toggles the box only while it has the focus; Enter then moves the focus back to the
  // name.
  SetFocus(Item(kReadOnlyBox));
  Driver().Key(VK_SPACE);
  Enter("algebra.mkl");
  ASSERT_TRUE(Driver().Finished());
  EXPECT_NE(Request().ofn.Flags & OFN_READONLY, 0u);
}

TEST_F(FileDialogs, ABufferTooSmallGetsTheSizeItNeeds) {
  WriteHostFile("classes/algebra.mkl");
  OPENFILENAME& ofn = Ask(false, 0);
  // Set before Start, because Start runs the program straight into the call.
  ofn.nMaxFile = 12;
  Start();
  Enter("classes\\algebra");
  ASSERT_TRUE(Driver().Finished());
  EXPECT_EQ(Request().result, FALSE);
  EXPECT_EQ(Request().error, FNERR_BUFFERTOOSMALL);
  const auto* file = reinterpret_cast<const BYTE*>(Request().file);
  // The needed size comes back in the first two bytes, low byte first. The path has 3 + 8 + 11 =
  // 22 characters, so with its terminating zero the size is 23. Reading through BYTE keeps a
  // char's sign out of the sum.
  EXPECT_EQ(file[0] | (file[1] << 8), static_cast<int>(std::strlen("h:\\classes\\algebra.mkl") + 1));
}

TEST_F(FileDialogs, TheOwnerWaitsWhileTheDialogRuns) {
  Ask(false, 0);
  Request().withOwner = true;
  Start();
  ASSERT_NE(Request().ofn.hwndOwner, HWND{});
  EXPECT_FALSE(IsWindowEnabled(Request().ofn.hwndOwner));
  Enter("algebra");
  ASSERT_TRUE(Driver().Finished());
  // The program recorded this itself just after the call.
  EXPECT_TRUE(Request().ownerEnabledAfter);
}

TEST_F(FileDialogs, CancelGivesFalseAndNoError) {
  // VK_TAB is never pressed here; it marks the round that uses the Cancel button instead of
  // Escape.
  for (const UINT key : {UINT{VK_ESCAPE}, UINT{VK_TAB}}) {
    Ask(true, 0);
    std::strcpy(Request().file, "ALGEBRA.MKL");
    Start();
    Driver().Type("other");
    if (key == VK_TAB) {
      SetFocus(Item(IDCANCEL));
      Driver().Key(VK_SPACE);
    } else {
      Driver().Key(key);
    }
    ASSERT_TRUE(Driver().Finished());
    EXPECT_EQ(Request().result, FALSE);
    EXPECT_EQ(Request().error, 0u);
    // The name typed before cancelling must not reach the caller's buffer.
    EXPECT_STREQ(Request().file, "ALGEBRA.MKL");
  }
}

TEST_F(FileDialogs, ARecordThatCannotBeShownFailsAtOnce) {
  struct Case {
    void (*spoil)(OPENFILENAME&);
    DWORD error;
  };
  // Each entry breaks one thing in an otherwise good record. The hook and template cases set only
  // the flag and leave out what it calls for.
  const Case cases[] = {
      {[](OPENFILENAME& ofn) { ofn.lStructSize = 12; }, CDERR_STRUCTSIZE},
      {[](OPENFILENAME& ofn) { ofn.lpstrFile = nullptr; }, CDERR_INITIALIZATION},
      {[](OPENFILENAME& ofn) { ofn.nMaxFile = 0; }, CDERR_INITIALIZATION},
      {[](OPENFILENAME& ofn) { ofn.Flags |= OFN_ENABLETEMPLATE; }, CDERR_NOTEMPLATE},
      {[](OPENFILENAME& ofn) { ofn.Flags |= OFN_ENABLEHOOK; }, CDERR_NOHOOK},
  };
  for (const auto& c : cases) {
    c.spoil(Ask(false, 0));
    Start();
    // No key has been sent, so the program can only have ended because the call returned by
    // itself.
    ASSERT_TRUE(Driver().Finished());
    EXPECT_EQ(Request().result, FALSE);
    EXPECT_EQ(Request().error, c.error);
  }
}

}  // namespace
}  // namespace commdlg_test
