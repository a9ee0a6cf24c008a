/*
 * Drives the grade book with real clicks, keys and resizes and checks which grid cell becomes
 * current. Expected points and cells are worked out from the program's own geometry values, so
 * they follow the layout instead of fixed pixels. Since a resize changes the visible row and
 * column counts, tests that resize read them again afterwards.
 */
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "markolet_fixture.h"

namespace {

class HitTest : public MarkoletTest {
 protected:
  void SetUp() override {
    MarkoletTest::SetUp();
    Start(SaveDocument("CLASS.MKL", FixtureClass()));
  }
};

TEST_F(HitTest, ClicksSelectOnlyInsideCells) {
  // No expected cell in the table equals this one, so finding it current after a click proves that
  // the click selected nothing.
  const GridCell start{4, 6, ScoreCell};
  const int nameLeft = NumberColumnWidth;
  const int nameRight = NumberColumnWidth + NameColumnWidth;
  // Grid rows of students begin at 3, so the last full row is VisibleStudentRows + 2: with 10
  // visible rows it is row 12.
  const int studentsBottom = StudentAreaTop + VisibleStudentRows * RowHeight;
  const int tasksRight = TaskAreaLeft + VisibleTaskColumns * TaskColumnWidth;
  const int middleY = StudentAreaTop + RowHeight / 2;
  const struct {
    const char* what;
    int x;
    int y;
    GridCell selected;  // `start` when nothing is selected
  } cases[] = {
      {"left edge of the name column", nameLeft, middleY, start},
      {"just inside the name column", nameLeft + 1, middleY, {1, 3, NameCell}},
      {"right edge of the name column", nameRight, middleY, start},
      {"number column", nameLeft / 2, middleY, start},
      {"final column", nameRight + FinalColumnWidth / 2, middleY, start},
      {"top of the student rows", nameLeft + 5, StudentAreaTop, start},
      {"just below it", nameLeft + 5, StudentAreaTop + 1, {1, 3, NameCell}},
      {"bottom of the last full row", TaskAreaLeft + 5, studentsBottom, start},
      {"just above it", TaskAreaLeft + 5, studentsBottom - 1, {3, VisibleStudentRows + 2, ScoreCell}},
      {"gap before the task columns", TaskAreaLeft - 1, middleY, {3, 3, ScoreCell}},
      {"right end of the full task columns", tasksRight, middleY, start},
      {"just left of it", tasksRight - 1, middleY, {VisibleTaskColumns + 2, 3, ScoreCell}},
      {"task number row", TaskAreaLeft + 5, RowHeight / 2, start},
      {"info row", TaskAreaLeft + 5, RowHeight + 1, {3, 1, InfoCell}},
      {"max row", TaskAreaLeft + 5, 3 * RowHeight - 1, {3, 2, MaxCell}},
      {"double line under the max row", TaskAreaLeft + 5, 3 * RowHeight + 1, start},
      {"header left of the tasks", nameLeft + 5, RowHeight + 5, start},
  };
  for (const auto& c : cases) {
    // Going back to the start cell each time keeps one case's selection from passing for the next
    // one's result.
    ClickCell(start.column, start.row);
    ClickClient(c.x, c.y);
    EXPECT_EQ(Current(), c.selected) << c.what;
  }
}

TEST_F(HitTest, WindowWithoutStudentRowsHasNoStudentCellToClick) {
  // Once the scroll bar has taken its height, half a row is left for students, which counts as no
  // full row.
  ResizeClient(800, StudentAreaTop + RowHeight / 2 + HorizontalScrollBarHeight);
  ASSERT_EQ(VisibleStudentRows, 0);
  ClickCell(3, 2);
  ClickClient(TaskAreaLeft + 5, StudentAreaTop + 4);
  EXPECT_EQ(Current(), (GridCell{3, 2, MaxCell}));
  // The keys that would go to a student row keep to the header, the one row of cells the
  // window shows whole.
  Key(VK_TAB);
  EXPECT_EQ(Current(), (GridCell{3, 2, MaxCell}));
  Key(VK_DOWN, {true, false, false});
  Key(VK_RIGHT, {true, false, false});
  EXPECT_EQ(Current(), (GridCell{VisibleTaskColumns + 2, 2, MaxCell}));
}

TEST_F(HitTest, ShrunkWindowBringsTheCurrentCellBackIntoView) {
  // This is the last full cell of the larger window; the limits below use the counts after
  // shrinking.
  ClickCell(VisibleTaskColumns + 2, VisibleStudentRows + 2);
  ResizeClient(600, 300);
  EXPECT_LE(CurrentRow, VisibleStudentRows + 2);
  EXPECT_LE(CurrentColumn, VisibleTaskColumns + 2);
  EXPECT_GE(CurrentTask(), 0);
  EXPECT_LE(CurrentStudent(), 49);
}

}  // namespace
