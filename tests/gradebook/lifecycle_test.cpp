// The life of a class: New, Save, closing the window and the end of the session, each against
// every answer to "Save current changes in ...?".
#include <string>
#include <tuple>

#include "gradebook/calculation/final_grade.h"
#include "gradebook/document/grade_book_file.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/markolet_ids.h"
#include "gradebook/window/main_window.h"
#include "kernel/disk_faults.h"
#include "markolet_fixture.h"

namespace {

// The image New must leave in memory. Tests compare it byte for byte, so it is made by
// ClearGradeBook and not by hand.
GradeBook Cleared() {
  GradeBook book;
  ClearGradeBook(book);
  return book;
}

// The fixture class opened from D:\CLASS.MKL, and one name typed into it.
class Lifecycle : public MarkoletTest {
 protected:
  void StartChanged() {
    Start(SaveDocument("CLASS.MKL", FixtureClass()));
    // Grid row 5 is student index 2, because row 3 shows student 0. The later click on another
    // cell ends the edit, so the name is in the book before a test goes on.
    ClickCell(1, 5);
    Type("Cleo");
    ClickCell(3, 3);
    ASSERT_TRUE(DocumentChanged);
  }

  // Built apart from the program as the expected result of StartChanged. The stale final grade of
  // student 1 stays in it, so a path that regraded the class on a name change would show up as a
  // difference.
  static GradeBook Changed() {
    GradeBook book = FixtureClass();
    PutText(book.students[2].name, "Cleo");
    return book;
  }
};

enum class Path { Exit, CloseButton, SessionEnd, New };
// The last answer presses the same button as Yes, but with a write fault set beforehand.
enum class Answer { Yes, No, Cancel, YesButTheWriteFails };

// These names become part of the parameterized test names, where googletest takes only letters,
// digits and underscores. A new enumerator needs its own case, or it would share the default's
// name and make two tests clash.
std::string Name(Path path) {
  switch (path) {
    case Path::Exit: return "Exit";
    case Path::CloseButton: return "CloseButton";
    case Path::SessionEnd: return "SessionEnd";
    default: return "New";
  }
}

std::string Name(Answer answer) {
  switch (answer) {
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Cancel: return "Cancel";
    default: return "YesButTheWriteFails";
  }
}

// A free function, so that both parameterized suites can use it; it reaches the program through
// the fixture's public methods alone.
void Take(MarkoletTest& test, Path path) {
  switch (path) {
    case Path::Exit: test.Command(CMD_EXIT); break;
    case Path::CloseButton: test.Driver().CloseHostWindow(MainWindow); break;
    case Path::SessionEnd: test.EndSession(); break;
    case Path::New: test.Command(CMD_NEW); break;
  }
}

// Each case starts the program afresh, so each is a test of its own.
class Discarding : public Lifecycle, public testing::WithParamInterface<std::tuple<Path, Answer>> {};

// Runs all 16 pairs of path and answer. The path is taken first, which leaves the question
// showing; the answer is then clicked, and the disk, the program's end and the book in memory are
// compared with what that pair must give.
TEST_P(Discarding, AChangedClassAsksFirst) {
  const auto [path, answer] = GetParam();
  StartChanged();
  if (answer == Answer::YesButTheWriteFails) kernel::SimulateWriteFault();
  Take(*this, path);
  const int button = answer == Answer::No ? IDNO : answer == Answer::Cancel ? IDCANCEL : IDYES;
  EXPECT_EQ(AnswerMessageBox("Markolet", button), "Save current changes in CLASS.MKL?");
  // A failed write brings up a second box, which must be answered before the program can go on.
  // The fault is cleared here so that it does not reach into later tests.
  if (answer == Answer::YesButTheWriteFails) {
    EXPECT_EQ(AnswerMessageBox("Markolet", IDOK), "Could not write file CLASS.MKL");
    kernel::ClearDiskFaults();
  }

  // Only a plain Yes or No lets the path continue. For example, New with No leaves the file as it
  // was, the program running, the title untitled and the book cleared, while Exit with Cancel
  // leaves the program running with CLASS.MKL still changed.
  const bool goesOn = answer == Answer::Yes || answer == Answer::No;
  // The file holds the new name only after a successful Yes; a failed write must leave the old
  // bytes whole.
  EXPECT_TRUE(SameImage(FileBytes("CLASS.MKL"), ImageBytes(answer == Answer::Yes ? Changed() : FixtureClass())));
  EXPECT_EQ(Driver().Finished(), goesOn && path != Path::New);
  // The window and the document can be looked at only while the program still runs.
  if (!Driver().Finished()) {
    EXPECT_EQ(Title(), goesOn ? "Markolet - (untitled)" : "Markolet - CLASS.MKL");
    EXPECT_EQ(DocumentChanged, !goesOn);
    EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(goesOn ? Cleared() : Changed())));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPathAndAnswer, Discarding,
                         testing::Combine(testing::Values(Path::Exit, Path::CloseButton, Path::SessionEnd, Path::New),
                                          testing::Values(Answer::Yes, Answer::No, Answer::Cancel,
                                                          Answer::YesButTheWriteFails)),
                         [](const testing::TestParamInfo<std::tuple<Path, Answer>>& info) {
                           // Gives names such as SessionEnd_Cancel, so a failure tells its pair at
                           // once.
                           return Name(std::get<0>(info.param)) + "_" + Name(std::get<1>(info.param));
                         });

class Leaving : public Lifecycle, public testing::WithParamInterface<Path> {};

TEST_P(Leaving, AnUnchangedClassGoesWithoutAQuestion) {
  Start(SaveDocument("CLASS.MKL", FixtureClass()));
  Take(*this, GetParam());
  EXPECT_FALSE(ShownDialog("Markolet"));
  EXPECT_TRUE(Driver().Finished());
}

// New is left out because it does not end the program, which the test expects of every path here.
INSTANTIATE_TEST_SUITE_P(EveryPath, Leaving, testing::Values(Path::Exit, Path::CloseButton, Path::SessionEnd),
                         [](const testing::TestParamInfo<Path>& info) { return Name(info.param); });

// New keeps the current cell, which then shows its empty text; a name being typed is not
// carried into the new class.
TEST_F(Lifecycle, NewDropsTheTextBeingTyped) {
  Start(SaveDocument("CLASS.MKL", FixtureClass()));
  ClickCell(1, 4);
  // The cell is not left before New, so the question must come up for text that is still in the
  // editor.
  Type("Zed");
  Command(CMD_NEW);
  EXPECT_EQ(AnswerMessageBox("Markolet", IDNO), "Save current changes in CLASS.MKL?");
  EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(Cleared())));
  EXPECT_FALSE(DocumentChanged);
  EXPECT_EQ(Current(), (GridCell{1, 4, NameCell}));
  char text[30];
  GetWindowText(CellEditor, text, sizeof text);
  EXPECT_STREQ(text, "");
  EXPECT_STREQ(FilePath, "");
}

TEST_F(Lifecycle, SaveCommitsTheScoreBeingTypedAndGradesIt) {
  Start(SaveDocument("CLASS.MKL", FixtureClass()));
  ClickCell(3, 4);
  ClickCell(3, 3);
  Type("12");
  Command(CMD_SAVE);
  GradeBook expected = FixtureClass();
  PutText(expected.students[0].scores[0], "12");
  // The expected grade comes from the program's own GradeStudent, so this test checks that saving
  // regrades, not the formula. Only student 0 is regraded; the stale 77 of student 1 must reach
  // the file untouched.
  GradeStudent(expected, 0);
  // Guards the test itself: if 12 gave the same grade as the old 15, a save that forgot to regrade
  // would pass unnoticed.
  EXPECT_STRNE(expected.students[0].final, "84");
  EXPECT_TRUE(SameImage(FileBytes("CLASS.MKL"), ImageBytes(expected)));
  EXPECT_FALSE(DocumentChanged);
  EXPECT_EQ(Title(), "Markolet - CLASS.MKL");
}

TEST_F(Lifecycle, SaveThatCannotWriteSaysSoAndKeepsTheChange) {
  StartChanged();
  kernel::SimulateWriteFault();
  Command(CMD_SAVE);
  EXPECT_EQ(AnswerMessageBox("Markolet", IDOK), "Could not write file CLASS.MKL");
  kernel::ClearDiskFaults();
  EXPECT_TRUE(DocumentChanged);
  EXPECT_TRUE(SameImage(FileBytes("CLASS.MKL"), ImageBytes(FixtureClass())));
  // Saving again without the fault shows that the failed attempt lost neither the change nor the
  // file's path.
  Command(CMD_SAVE);
  EXPECT_TRUE(SameImage(FileBytes("CLASS.MKL"), ImageBytes(Changed())));
  EXPECT_FALSE(DocumentChanged);
}

// The Task Weight item is gray in the name column, and so its accelerator does nothing there.
TEST_F(Lifecycle, TaskWeightIsOnlyForTaskColumns) {
  Start(SaveDocument("CLASS.MKL", FixtureClass()));
  const HMENU options = GetSubMenu(GetMenu(MainWindow), OPTIONS_POPUP_POSITION);
  const struct {
    int column;
    bool offered;
  } cases[] = {{1, false}, {3, true}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    ClickCell(c.column, 3);
    Key('W', {false, true, false});
    EXPECT_EQ((GetMenuState(options, CMD_TASK_WEIGHT, MF_BYCOMMAND) & MF_GRAYED) != 0, !c.offered);
    EXPECT_EQ(ShownDialog("Weight Factor") != 0, c.offered);
    // The dialog has to be closed before the next case can click in the grid, and cancelling it
    // must not mark the class as changed.
    if (c.offered) Key(VK_ESCAPE);
  }
  EXPECT_FALSE(DocumentChanged);
}

}  // namespace
