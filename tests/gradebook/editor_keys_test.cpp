/*
 * Drives the grid's cell editor through the running main window with clicks, keys and typed text,
 * and checks which cell is current and how far the grid has scrolled. A table covers single key
 * presses from a known scroll position and cell, two tests follow Tab and Shift+Tab round their
 * cycles, and the last one types one character too many into each kind of cell.
 */
#include <vector>

#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "markolet_fixture.h"

namespace {

// Cells are named by their place in the window, not in the document: column 1 is the name, column
// 3 the first visible task, row 1 the info row, row 2 the max row and row 3 the first visible
// student. A key that only scrolls therefore has the same cell in `from` and `to` and differs in
// the expected first student or task.
struct KeyCase {
  const char* what;
  short firstStudent;
  short firstTask;
  GridCell from;
  UINT key;
  host::Modifiers modifiers;
  GridCell to;
  short expectedFirstStudent;
  short expectedFirstTask;
};

class EditorKeys : public MarkoletTest {
 protected:
  void SetUp() override {
    MarkoletTest::SetUp();
    Start(SaveDocument("CLASS.MKL", FixtureClass()));
  }

  void Run(const KeyCase& c) {
    // Scrolling has to come before the click, because the click picks a place in the window.
    // Setting both positions also undoes what the case before left, as all the cases share one
    // window.
    Scroll(WM_VSCROLL, SB_THUMBTRACK, c.firstStudent);
    Scroll(WM_HSCROLL, SB_THUMBTRACK, c.firstTask);
    ClickCell(c.from.column, c.from.row);
    // A failed ASSERT leaves only Run, so the remaining rows of the table are still tried.
    ASSERT_EQ(Current(), c.from) << c.what;
    Key(c.key, c.modifiers);
    EXPECT_EQ(Current(), c.to) << c.what;
    EXPECT_EQ(FirstVisibleStudent, c.expectedFirstStudent) << c.what;
    EXPECT_EQ(FirstVisibleTask, c.expectedFirstTask) << c.what;
  }
};

constexpr host::Modifiers none{};
constexpr host::Modifiers shift{true, false, false};
constexpr host::Modifiers ctrl{false, true, false};

TEST_F(EditorKeys, EveryKeyMovesOrScrollsAsItsRowSays) {
  // Students start at row 3 and tasks at column 3, so the last fully visible one is the count plus
  // 2: with 20 visible rows it is row 22.
  const short lastRow = static_cast<short>(VisibleStudentRows + 2);
  const short lastColumn = static_cast<short>(VisibleTaskColumns + 2);
  const short page = VisibleStudentRows;
  const short taskPage = VisibleTaskColumns;
  // The table uses places up to row 7 and column 6. At least 7 student rows and 4 task columns
  // keep them visible, and keep a step from column 4 to 5 clear of the last column.
  ASSERT_GT(page, 6);
  ASSERT_GT(taskPage, 3);
  // A plain arrow at the edge of the visible students or tasks scrolls by one and leaves the cell
  // where it is, while Shift jumps to the edge without scrolling. Down never leads from the max
  // row to the students, nor Up from the students to the max row; only Tab crosses there. Ctrl
  // turns the paging keys, Home and End from students to tasks, so Home at student 10 and task 3
  // gives 0 and 3, but Ctrl+Home gives 10 and 0.
  const KeyCase cases[] = {
      {"Tab in a name", 0, 0, {1, 5, NameCell}, VK_TAB, none, {3, 2, MaxCell}, 0, 0},
      {"Shift+Tab in a name", 0, 0, {1, 5, NameCell}, VK_TAB, shift, {3, 5, ScoreCell}, 0, 0},
      {"Tab in a score", 0, 0, {5, 6, ScoreCell}, VK_TAB, none, {1, 6, NameCell}, 0, 0},
      {"Shift+Tab in a score", 0, 0, {5, 6, ScoreCell}, VK_TAB, shift, {5, 2, MaxCell}, 0, 0},
      {"Tab in an info", 0, 0, {5, 1, InfoCell}, VK_TAB, none, {5, 3, ScoreCell}, 0, 0},
      {"Tab in a max", 0, 0, {5, 2, MaxCell}, VK_TAB, none, {5, 3, ScoreCell}, 0, 0},
      {"Shift+Tab in a max", 0, 0, {5, 2, MaxCell}, VK_TAB, shift, {1, 3, NameCell}, 0, 0},
      {"Page Down", 0, 0, {4, 5, ScoreCell}, VK_NEXT, none, {4, 5, ScoreCell}, page, 0},
      {"Page Up", 30, 0, {4, 5, ScoreCell}, VK_PRIOR, none, {4, 5, ScoreCell}, static_cast<short>(30 - page), 0},
      {"Ctrl+Page Down", 0, 0, {4, 5, ScoreCell}, VK_NEXT, ctrl, {4, 5, ScoreCell}, 0, taskPage},
      {"Ctrl+Page Up", 0, 10, {4, 5, ScoreCell}, VK_PRIOR, ctrl, {4, 5, ScoreCell}, 0, static_cast<short>(10 - taskPage)},
      {"Home in a name", 10, 3, {1, 5, NameCell}, VK_HOME, none, {1, 5, NameCell}, 0, 3},
      {"Ctrl+Home", 10, 3, {4, 5, ScoreCell}, VK_HOME, ctrl, {4, 5, ScoreCell}, 10, 0},
      {"End", 0, 0, {4, 5, ScoreCell}, VK_END, none, {4, 5, ScoreCell}, MaxFirstStudent, 0},
      {"Ctrl+End", 0, 0, {4, 5, ScoreCell}, VK_END, ctrl, {4, 5, ScoreCell}, 0, MaxFirstTask},
      {"Left in a name moves the caret", 0, 3, {1, 5, NameCell}, VK_LEFT, none, {1, 5, NameCell}, 0, 3},
      {"Left in a score", 0, 0, {5, 5, ScoreCell}, VK_LEFT, none, {4, 5, ScoreCell}, 0, 0},
      {"Left in the first task column", 0, 3, {3, 5, ScoreCell}, VK_LEFT, none, {3, 5, ScoreCell}, 0, 2},
      {"Shift+Left", 0, 0, {6, 5, ScoreCell}, VK_LEFT, shift, {3, 5, ScoreCell}, 0, 0},
      {"Right in a name moves the caret", 0, 0, {1, 5, NameCell}, VK_RIGHT, none, {1, 5, NameCell}, 0, 0},
      {"Right in a score", 0, 0, {4, 5, ScoreCell}, VK_RIGHT, none, {5, 5, ScoreCell}, 0, 0},
      {"Right in the last task column", 0, 0, {lastColumn, 5, ScoreCell}, VK_RIGHT, none, {lastColumn, 5, ScoreCell}, 0, 1},
      {"Shift+Right", 0, 0, {4, 2, MaxCell}, VK_RIGHT, shift, {lastColumn, 2, MaxCell}, 0, 0},
      {"Up in the info row", 0, 0, {5, 1, InfoCell}, VK_UP, none, {5, 1, InfoCell}, 0, 0},
      {"Up in the max row", 0, 0, {5, 2, MaxCell}, VK_UP, none, {5, 1, InfoCell}, 0, 0},
      {"Up in the first student row", 5, 0, {4, 3, ScoreCell}, VK_UP, none, {4, 3, ScoreCell}, 4, 0},
      {"Up with the first student shown", 0, 0, {4, 3, ScoreCell}, VK_UP, none, {4, 3, ScoreCell}, 0, 0},
      {"Up in a score", 0, 0, {4, 6, ScoreCell}, VK_UP, none, {4, 5, ScoreCell}, 0, 0},
      {"Shift+Up in a score", 0, 0, {4, 7, ScoreCell}, VK_UP, shift, {4, 3, ScoreCell}, 0, 0},
      {"Shift+Up in a name", 0, 0, {1, 7, NameCell}, VK_UP, shift, {1, 3, NameCell}, 0, 0},
      {"Shift+Up in the max row", 0, 0, {4, 2, MaxCell}, VK_UP, shift, {4, 1, InfoCell}, 0, 0},
      {"Down in a score", 0, 0, {4, 4, ScoreCell}, VK_DOWN, none, {4, 5, ScoreCell}, 0, 0},
      {"Down in a name", 0, 0, {1, 4, NameCell}, VK_DOWN, none, {1, 5, NameCell}, 0, 0},
      {"Down in the info row", 0, 0, {4, 1, InfoCell}, VK_DOWN, none, {4, 2, MaxCell}, 0, 0},
      {"Down in the max row", 0, 0, {4, 2, MaxCell}, VK_DOWN, none, {4, 2, MaxCell}, 0, 0},
      {"Down in the last visible row", 0, 0, {4, lastRow, ScoreCell}, VK_DOWN, none, {4, lastRow, ScoreCell}, 1, 0},
      {"Shift+Down", 0, 0, {4, 4, ScoreCell}, VK_DOWN, shift, {4, lastRow, ScoreCell}, 0, 0},
      {"Enter in a score", 0, 0, {4, 4, ScoreCell}, VK_RETURN, none, {4, 5, ScoreCell}, 0, 0},
      {"Enter in the last visible row", 0, 0, {4, lastRow, ScoreCell}, VK_RETURN, none, {4, lastRow, ScoreCell}, 1, 0},
      {"Enter in the max row", 0, 0, {4, 2, MaxCell}, VK_RETURN, none, {4, 2, MaxCell}, 0, 0},
  };
  for (const KeyCase& c : cases) Run(c);
}

TEST_F(EditorKeys, TabCyclesThroughNameMaxAndScore) {
  ClickCell(1, 6);
  // The max cell belongs to no student, so row 6 is forgotten on the first Tab and the cycle goes
  // on in row 3, the first visible student.
  const GridCell cycle[] = {{3, 2, MaxCell}, {3, 3, ScoreCell}, {1, 3, NameCell}, {3, 2, MaxCell}};
  for (const GridCell& next : cycle) {
    Key(VK_TAB);
    EXPECT_EQ(Current(), next);
  }
}

TEST_F(EditorKeys, ShiftTabCyclesTheOtherWay) {
  ClickCell(1, 6);
  // In this direction the score of row 6 comes first, so the row is lost one step later, on
  // reaching the max cell.
  const GridCell cycle[] = {{3, 6, ScoreCell}, {3, 2, MaxCell}, {1, 3, NameCell}, {3, 3, ScoreCell}};
  for (const GridCell& next : cycle) {
    Key(VK_TAB, shift);
    EXPECT_EQ(Current(), next);
  }
}

// The limits are 3 characters for a score or max, 5 for an info and 24 for a name. Each typed text
// is one longer, which is why exactly one beep is expected. Task 1 already has an info and a max,
// so the expected texts also show that typing replaces the old content.
TEST_F(EditorKeys, TypingPastAFieldsLimitOnlyBeeps) {
  const struct {
    const char* what;
    GridCell cell;
    const char* typed;
    const char* kept;
  } cases[] = {
      {"score", {3, 5, ScoreCell}, "1234", "123"},
      {"max", {3, 2, MaxCell}, "1234", "123"},
      {"info", {3, 1, InfoCell}, "abcdef", "abcde"},
      {"name", {1, 5, NameCell}, "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrstuvwx"},
  };
  for (const auto& c : cases) {
    ClickCell(c.cell.column, c.cell.row);
    const int beeps = Driver().BeepCount();
    Type(c.typed);
    // The buffer is larger than the longest typed text, so a character accepted past the limit
    // would be seen and not cut off here.
    char text[40];
    GetWindowText(CellEditor, text, sizeof text);
    EXPECT_STREQ(text, c.kept) << c.what;
    EXPECT_EQ(Driver().BeepCount(), beeps + 1) << c.what;
    // The editor scrolls its own long text; the grid stays.
    EXPECT_EQ(FirstVisibleTask, 0) << c.what;
    EXPECT_EQ(FirstVisibleStudent, 0) << c.what;
  }
}

}  // namespace
