// Inserting and deleting students: which records move where, what is asked first, and that
// nothing outside the student records changes.
#include <cstdio>
#include <cstring>
#include <string>

#include "gradebook/editing/current_cell.h"
#include "gradebook/markolet_ids.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "markolet_fixture.h"

namespace {

// Fifty students, each with a name, a final and a score of its own, and a task above them.
GradeBook FullClass() {
  GradeBook book = FixtureClass();
  for (int student = 0; student < MAX_STUDENTS; ++student) {
    StudentRow& row = book.students[student];
    char text[NAME_SIZE];
    std::snprintf(text, sizeof text, "Student %02d", student);
    PutText(row.name, text);
    std::snprintf(text, sizeof text, "%d", student);
    PutText(row.final, text);
    PutText(row.scores[7], text);
  }
  return book;
}

// The image with the student records rearranged: record k of the result is record from[k]
// of `book`, or an empty one for -1.
GradeBook Rearranged(const GradeBook& book, const int (&from)[MAX_STUDENTS]) {
  GradeBook result = book;
  for (int student = 0; student < MAX_STUDENTS; ++student) {
    if (from[student] < 0) std::memset(&result.students[student], 0, sizeof(StudentRow));
    else result.students[student] = book.students[from[student]];
  }
  return result;
}

GradeBook AfterInsertAt(const GradeBook& book, int at) {
  int from[MAX_STUDENTS];
  for (int student = 0; student < MAX_STUDENTS; ++student)
    from[student] = student < at ? student : student == at ? -1 : student - 1;
  return Rearranged(book, from);
}

GradeBook AfterDeleteAt(const GradeBook& book, int at) {
  int from[MAX_STUDENTS];
  for (int student = 0; student < MAX_STUDENTS; ++student)
    from[student] = student == MAX_STUDENTS - 1 ? -1 : student < at ? student : student + 1;
  return Rearranged(book, from);
}

std::string EditorText() {
  char text[NAME_SIZE + 1];
  GetWindowText(CellEditor, text, sizeof text);
  return text;
}

// Names are not selected as they are entered; a teacher replacing one selects it first.
void SelectEditorText() { SendMessage(CellEditor, EM_SETSEL, 0, MAKELONG(0, 0xFFFF)); }

// A window that shows every student row, so that each can be clicked without scrolling.
constexpr int TALL = 1400;

class StudentRows : public MarkoletTest {
 protected:
  // Starts on `book` and makes the name of `student` the current cell, with the grid scrolled
  // so that `firstVisible` is the top student row.
  void StartAt(const GradeBook& book, int student, short firstVisible = 0) {
    Start(SaveDocument("CLASS.MKL", book), 800, firstVisible == 0 ? TALL : 560);
    if (firstVisible != 0) Scroll(WM_VSCROLL, SB_THUMBTRACK, firstVisible);
    ASSERT_EQ(FirstVisibleStudent, firstVisible);
    ClickCell(1, student - firstVisible + 3);
    ASSERT_EQ(CurrentStudent(), student);
  }
};

struct ShiftCase {
  const char* name;
  int student;
  short firstVisible;
};

class Inserting : public StudentRows, public testing::WithParamInterface<ShiftCase> {};

// Student 50 has a name, so each insertion asks first; OK goes on.
TEST_P(Inserting, OpensAnEmptyRecordAndPushesTheRestDown) {
  const GradeBook book = FullClass();
  StartAt(book, GetParam().student, GetParam().firstVisible);
  Command(CMD_INSERT_STUDENT);
  EXPECT_EQ(AnswerMessageBox("Insert Student", IDOK), "Student #50 will be Lost!");
  EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(AfterInsertAt(book, GetParam().student))));
  EXPECT_TRUE(DocumentChanged);
  EXPECT_EQ(Current(), (GridCell{1, GetParam().student - GetParam().firstVisible + 3, NameCell}));
  EXPECT_EQ(EditorText(), "");
}

class Deleting : public StudentRows, public testing::WithParamInterface<ShiftCase> {};

TEST_P(Deleting, RemovesTheRecordAndPullsTheRestUp) {
  const GradeBook book = FullClass();
  StartAt(book, GetParam().student, GetParam().firstVisible);
  Command(CMD_DELETE_STUDENT);
  EXPECT_EQ(AnswerMessageBox("Delete Student", IDOK), "All Grades for Deleted Student Will Be Lost!");
  EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(AfterDeleteAt(book, GetParam().student))));
  EXPECT_TRUE(DocumentChanged);
  const int next = GetParam().student + 1;
  EXPECT_EQ(EditorText(), next < MAX_STUDENTS ? std::string(book.students[next].name) : "");
}

const ShiftCase SHIFT_CASES[] = {
    {"First", 0, 0}, {"SecondLast", 48, 0}, {"Last", 49, 0}, {"ThirdRowScrolledTo20", 22, 20}};

std::string CaseName(const testing::TestParamInfo<ShiftCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Rows, Inserting, testing::ValuesIn(SHIFT_CASES), CaseName);
INSTANTIATE_TEST_SUITE_P(Rows, Deleting, testing::ValuesIn(SHIFT_CASES), CaseName);

TEST_F(StudentRows, CancelLeavesTheClassAsItWas) {
  const GradeBook book = FullClass();
  StartAt(book, 5);
  const struct {
    WPARAM command;
    const char* caption;
  } cases[] = {{CMD_INSERT_STUDENT, "Insert Student"}, {CMD_DELETE_STUDENT, "Delete Student"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Command(c.command);
    EXPECT_NE(AnswerMessageBox(c.caption, IDCANCEL), "");
    EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(book)));
    EXPECT_FALSE(DocumentChanged);
  }
}

// With no name in row 50 nothing is asked, and that row's scores are lost.
TEST_F(StudentRows, InsertAsksNothingWhenStudent50HasNoName) {
  GradeBook book = FullClass();
  book.students[49].name[0] = '\0';
  StartAt(book, 3);
  Command(CMD_INSERT_STUDENT);
  EXPECT_FALSE(ShownDialog("Insert Student"));
  EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(AfterInsertAt(book, 3))));
}

// The name being typed is committed first and moves with its student.
TEST_F(StudentRows, TheTextBeingTypedStaysWithItsStudent) {
  const GradeBook book = FullClass();
  StartAt(book, 4);
  SelectEditorText();
  Type("Zed");
  Command(CMD_DELETE_STUDENT);
  AnswerMessageBox("Delete Student", IDCANCEL);
  EXPECT_STREQ(Book->students[4].name, "Zed");
  SelectEditorText();
  Type("Yves");
  Command(CMD_INSERT_STUDENT);
  AnswerMessageBox("Insert Student", IDOK);
  EXPECT_STREQ(Book->students[4].name, "");
  EXPECT_STREQ(Book->students[5].name, "Yves");
}

// There is no student in the Info or Max row: both commands only beep there.
TEST_F(StudentRows, OutsideTheStudentRowsNothingMoves) {
  const GradeBook book = FullClass();
  Start(SaveDocument("CLASS.MKL", book));
  for (int row : {1, 2}) {
    ClickCell(3, row);
    for (WPARAM command : {CMD_INSERT_STUDENT, CMD_DELETE_STUDENT}) {
      const int beeps = Driver().BeepCount();
      Command(command);
      EXPECT_EQ(Driver().BeepCount(), beeps + 1) << row;
      EXPECT_FALSE(ShownDialog("Insert Student"));
      EXPECT_FALSE(ShownDialog("Delete Student"));
    }
  }
  EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(book)));
  EXPECT_FALSE(DocumentChanged);
}

// Ctrl+Shift+Ins and Ctrl+Shift+Del reach the commands from the cell editor, while Ctrl+Ins
// alone still copies there.
TEST_F(StudentRows, KeysOfTheCommands) {
  const GradeBook book = FullClass();
  StartAt(book, 2);
  Key(VK_INSERT, {true, true, false});
  EXPECT_NE(AnswerMessageBox("Insert Student", IDCANCEL), "");
  Key(VK_DELETE, {true, true, false});
  EXPECT_NE(AnswerMessageBox("Delete Student", IDCANCEL), "");
  SelectEditorText();
  Key(VK_INSERT, {false, true, false});
  EXPECT_FALSE(ShownDialog("Insert Student"));
  ASSERT_TRUE(OpenClipboard(MainWindow));
  const HANDLE clip = GetClipboardData(CF_TEXT);
  ASSERT_TRUE(clip);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(clip)), "Student 02");
  GlobalUnlock(clip);
  CloseClipboard();
  EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(book)));
}

// The Options menu offers both commands after a separator, below the Task Weight item.
TEST_F(StudentRows, TheOptionsMenuOffersThem) {
  Start();
  const HMENU options = GetSubMenu(GetMenu(MainWindow), OPTIONS_POPUP_POSITION);
  ASSERT_EQ(GetMenuItemCount(options), 6);
  const struct {
    int position;
    UINT id;
    const char* text;
  } items[] = {{2, CMD_TASK_WEIGHT, "&Task Weight\tCtrl+W"},
               {4, CMD_INSERT_STUDENT, "&Insert Student\tCtrl+Shift+Ins"},
               {5, CMD_DELETE_STUDENT, "&Delete Student\tCtrl+Shift+Del"}};
  for (const auto& item : items) {
    char text[40];
    GetMenuString(options, item.position, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, item.text);
    EXPECT_EQ(GetMenuItemID(options, item.position), item.id);
  }
  EXPECT_EQ(GetMenuState(options, 3, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
}

}  // namespace
