// Open, Save and Save As through the file dialogs, and what each leaves: the class, its name
// in the title, the changed flag and the file on the disk.
#include <filesystem>
#include <string>
#include <tuple>

#include "commdlg/file_dialog_template.h"
#include "gradebook/calculation/final_grade.h"
#include "gradebook/document/grade_book_file.h"
#include "gradebook/editing/category_box.h"
#include "gradebook/markolet_ids.h"
#include "gradebook/window/main_window.h"
#include "kernel/disk_faults.h"
#include "markolet_fixture.h"

namespace {

constexpr char OPEN[] = "Open";
constexpr char SAVE_AS[] = "Save As";

GradeBook Cleared() {
  GradeBook book;
  ClearGradeBook(book);
  return book;
}

GradeBook OtherClass() {
  GradeBook book = FixtureClass();
  PutText(book.students[0].name, "Other Ann");
  PutText(book.categories[1].name, "Labs");
  return book;
}

// A new class with one name typed into it.
class OpenSave : public MarkoletTest {
 protected:
  void StartUntitledChanged() {
    Start();
    ClickCell(1, 3);
    Type("Ada");
    ClickCell(3, 3);
    ASSERT_TRUE(DocumentChanged);
  }

  static GradeBook Typed() {
    GradeBook book = Cleared();
    PutText(book.students[0].name, "Ada");
    return book;
  }
};

// Opening grades the class as it is now, lists its categories and names it in the title.
TEST_F(OpenSave, OpenLoadsTheChosenClass) {
  SaveDocument("OTHER.MKL", OtherClass());
  StartUntitledChanged();
  Command(CMD_OPEN);
  EXPECT_EQ(AnswerMessageBox("Markolet", IDNO), "Save current changes in (untitled)?");
  ChooseFileName(OPEN, "D:\\OTHER.MKL");
  EXPECT_FALSE(ShownDialog(OPEN));
  GradeBook expected = OtherClass();
  for (int student = 0; student < MAX_STUDENTS; ++student) GradeStudent(expected, student);
  EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(expected)));
  EXPECT_EQ(Title(), "Markolet - other.mkl");
  EXPECT_STREQ(FilePath, "d:\\other.mkl");
  EXPECT_FALSE(DocumentChanged);
  EXPECT_EQ(SendMessage(CategoryBox, CB_GETCOUNT, 0, 0), 1);
}

// After No, a cancelled Open keeps the class on the screen, no longer marked changed.
TEST_F(OpenSave, OpenCancelledKeepsTheClassButNotItsChangedMark) {
  StartUntitledChanged();
  Command(CMD_OPEN);
  AnswerMessageBox("Markolet", IDNO);
  ClickDialogButton(OPEN, IDCANCEL);
  EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(Typed())));
  EXPECT_FALSE(DocumentChanged);
  EXPECT_EQ(Title(), "Markolet - (untitled)");
}

// A file that cannot be read leaves an empty, untitled class, whether the dialog created the
// name or the file is too long.
TEST_F(OpenSave, OpenThatCannotReadLeavesAnEmptyUntitledClass) {
  SaveBytes("BIG.MKL", GRADE_BOOK_SIZE + 1);
  Start(SaveDocument("CLASS.MKL", FixtureClass()));
  const struct {
    const char* typed;
    bool asksToCreate;
    const char* message;
  } cases[] = {{"D:\\BIG.MKL", false, "Could not read file big.mkl!"},
               {"D:\\NEW", true, "Could not read file new.mkl!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Command(CMD_OPEN);
    ChooseFileName(OPEN, c.typed);
    if (c.asksToCreate) {
      EXPECT_NE(AnswerMessageBox(OPEN, IDYES), "");
    }
    EXPECT_EQ(AnswerMessageBox("Markolet", IDOK), c.message);
    EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(Cleared())));
    EXPECT_EQ(Title(), "Markolet - (untitled)");
    EXPECT_STREQ(FilePath, "");
    EXPECT_FALSE(DocumentChanged);
  }
  EXPECT_EQ(std::filesystem::file_size(directory_ / "BIG.MKL"), GRADE_BOOK_SIZE + 1);
}

// Save of an untitled class asks for a name, adds .mkl, and the class is then that file. The
// dialog gives DOS names in lower case, and a new file takes its name so.
TEST_F(OpenSave, SaveOfAnUntitledClassAsksForAName) {
  StartUntitledChanged();
  Command(CMD_SAVE);
  ChooseFileName(SAVE_AS, "D:\\ALGEBRA");
  EXPECT_FALSE(ShownDialog(SAVE_AS));
  EXPECT_TRUE(SameImage(FileBytes("algebra.mkl"), ImageBytes(Typed())));
  EXPECT_EQ(Title(), "Markolet - algebra.mkl");
  EXPECT_FALSE(DocumentChanged);
  ClickCell(1, 4);
  Type("Ben");
  Command(CMD_SAVE);
  EXPECT_FALSE(ShownDialog(SAVE_AS));
  EXPECT_EQ(FileBytes("algebra.mkl").substr(500 + 229, 3), "Ben");
}

// Save As over an existing file asks first; No keeps the dialog, Yes replaces the file.
TEST_F(OpenSave, SaveAsAsksBeforeReplacingAFile) {
  SaveDocument("OTHER.MKL", OtherClass());
  Start(SaveDocument("CLASS.MKL", FixtureClass()));
  Command(CMD_SAVE_AS);
  ChooseFileName(SAVE_AS, "D:\\OTHER.MKL");
  EXPECT_NE(AnswerMessageBox(SAVE_AS, IDNO), "");
  EXPECT_TRUE(SameImage(FileBytes("OTHER.MKL"), ImageBytes(OtherClass())));
  ChooseFileName(SAVE_AS, "D:\\OTHER.MKL");
  EXPECT_NE(AnswerMessageBox(SAVE_AS, IDYES), "");
  EXPECT_TRUE(SameImage(FileBytes("OTHER.MKL"), ImageBytes(FixtureClass())));
  EXPECT_EQ(Title(), "Markolet - other.mkl");
}

// A name that cannot be written shows in the title at once, and the next Save tries it again.
TEST_F(OpenSave, SaveAsThatCannotWriteKeepsTheNewName) {
  StartUntitledChanged();
  kernel::SimulateWriteFault();
  Command(CMD_SAVE_AS);
  ChooseFileName(SAVE_AS, "D:\\GEOMETRY.MKL");
  EXPECT_EQ(AnswerMessageBox("Markolet", IDOK), "Could not write file geometry.mkl");
  kernel::ClearDiskFaults();
  EXPECT_EQ(Title(), "Markolet - geometry.mkl");
  EXPECT_TRUE(DocumentChanged);
  Command(CMD_SAVE);
  EXPECT_FALSE(ShownDialog(SAVE_AS));
  EXPECT_TRUE(SameImage(FileBytes("geometry.mkl"), ImageBytes(Typed())));
  EXPECT_FALSE(DocumentChanged);
}

// The dialogs start in the folder of the class's file, and offer the grade book's files first.
TEST_F(OpenSave, TheDialogsStartWhereTheClassIs) {
  std::filesystem::create_directories(directory_ / "TERM1");
  SaveDocument("TERM1/CLASS.MKL", FixtureClass());
  Start("D:\\TERM1\\CLASS.MKL");
  for (WPARAM command : {CMD_OPEN, CMD_SAVE_AS}) {
    const char* caption = command == CMD_OPEN ? OPEN : SAVE_AS;
    Command(command);
    const HWND dialog = ShownDialog(caption);
    ASSERT_TRUE(dialog) << caption;
    char directory[80] = "";
    GetDlgItemText(dialog, commdlg::kDirectoryText, directory, sizeof directory);
    EXPECT_STREQ(directory, "d:\\term1");
    EXPECT_EQ(FieldText(caption, commdlg::kFileNameEdit), "CLASS.MKL");
    char type[40] = "";
    GetDlgItemText(dialog, commdlg::kFileTypeBox, type, sizeof type);
    EXPECT_STREQ(type, "Markolet Files (*.MKL)");
    EXPECT_EQ(SendDlgItemMessage(dialog, commdlg::kFileTypeBox, CB_GETCOUNT, 0, 0), 2);
    ClickDialogButton(caption, IDCANCEL);
  }
  EXPECT_STREQ(FilePath, "D:\\TERM1\\CLASS.MKL");
  EXPECT_STREQ(FileTitle, "CLASS.MKL");
}

enum class Leave { Exit, SessionEnd, New };
enum class Naming { Named, Cancelled };

// An untitled class: Yes to the question opens Save As; a cancelled Save As is a Cancel.
class UntitledYes : public OpenSave, public testing::WithParamInterface<std::tuple<Leave, Naming>> {};

TEST_P(UntitledYes, SavesUnderTheChosenNameOrGoesOn) {
  const auto [leave, naming] = GetParam();
  StartUntitledChanged();
  switch (leave) {
    case Leave::Exit: Command(CMD_EXIT); break;
    case Leave::SessionEnd: EndSession(); break;
    case Leave::New: Command(CMD_NEW); break;
  }
  EXPECT_EQ(AnswerMessageBox("Markolet", IDYES), "Save current changes in (untitled)?");
  if (naming == Naming::Named) ChooseFileName(SAVE_AS, "D:\\KEPT");
  else ClickDialogButton(SAVE_AS, IDCANCEL);
  const bool named = naming == Naming::Named;
  EXPECT_EQ(std::filesystem::exists(directory_ / "kept.mkl"), named);
  if (named) {
    EXPECT_TRUE(SameImage(FileBytes("kept.mkl"), ImageBytes(Typed())));
  }
  EXPECT_EQ(Driver().Finished(), named && leave != Leave::New);
  if (!Driver().Finished()) {
    EXPECT_EQ(DocumentChanged, !named);
    EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(named ? Cleared() : Typed())));
    EXPECT_EQ(Title(), "Markolet - (untitled)");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, UntitledYes,
                         testing::Combine(testing::Values(Leave::Exit, Leave::SessionEnd, Leave::New),
                                          testing::Values(Naming::Named, Naming::Cancelled)),
                         [](const testing::TestParamInfo<std::tuple<Leave, Naming>>& info) {
                           const Leave leave = std::get<0>(info.param);
                           return std::string(leave == Leave::Exit ? "Exit" : leave == Leave::New ? "New" : "SessionEnd") +
                                  (std::get<1>(info.param) == Naming::Named ? "_Named" : "_Cancelled");
                         });

}  // namespace
