/*
 * Checks where the main window puts its child controls, against positions worked out from the same
 * geometry values the window uses. Rectangles are read in screen coordinates and turned into
 * client coordinates before they are compared, so the window's place on the screen does not
 * matter. One test covers the labels, scroll bars and category box around the grid, the other the
 * editor as it follows clicks from cell to cell.
 */
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "markolet_fixture.h"

namespace {

using WindowLayout = MarkoletTest;

// A child's rectangle in the main window's client coordinates.
RECT ClientRectOf(HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  POINT topLeft{rect.left, rect.top};
  POINT bottomRight{rect.right, rect.bottom};
  ScreenToClient(MainWindow, &topLeft);
  ScreenToClient(MainWindow, &bottomRight);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void ExpectPlaced(HWND child, int x, int y, int width, int height, const char* what) {
  const RECT rect = ClientRectOf(child);
  EXPECT_EQ(rect.left, x) << what;
  EXPECT_EQ(rect.top, y) << what;
  EXPECT_EQ(rect.right - rect.left, width) << what;
  EXPECT_EQ(rect.bottom - rect.top, height) << what;
}

TEST_F(WindowLayout, ChildrenStandAroundTheGrid) {
  GradeBook book = FixtureClass();
  PutText(book.categories[1].name, "Tests");
  PutText(book.categories[4].name, "Quizzes");
  Start(SaveDocument("CLASS.MKL", book), 700, 450);
  const int finalLeft = NumberColumnWidth + NameColumnWidth;
  const int studentTop = 3 * RowHeight + 3;
  ExpectPlaced(FinalLabel, finalLeft + 1, GridBottom + 1, FinalColumnWidth - 1, HorizontalScrollBarHeight, "final label");
  ExpectPlaced(CornerLabel, 0, GridBottom + 1, finalLeft, HorizontalScrollBarHeight, "corner label");
  // The bar starts at studentTop and its height adds one pixel to the difference, so its lower
  // edge is GridBottom + 1, exactly where the labels and the horizontal bar begin.
  ExpectPlaced(VerticalScrollBar, GridRight + 1, studentTop, VerticalScrollBarWidth, GridBottom - (studentTop - 1),
               "vertical scroll bar");
  ExpectPlaced(HorizontalScrollBar, TaskAreaLeft, GridBottom + 1, GridRight - TaskAreaLeft, HorizontalScrollBarHeight,
               "horizontal scroll bar");
  // Two categories are listed; the height given to the box is that of its dropped-down list.
  RECT dropped;
  SendMessage(CategoryBox, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  const RECT box = ClientRectOf(CategoryBox);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 18 * CharWidth);
  EXPECT_EQ(dropped.bottom - dropped.top, LineHeight * 4);
  char text[8];
  GetWindowText(FinalLabel, text, sizeof text);
  EXPECT_STREQ(text, "Final");
}

// The editor covers the current cell: its x and width by column kind, its y by row kind.
TEST_F(WindowLayout, EditorLiesOverTheCurrentCell) {
  Start(SaveDocument("CLASS.MKL", FixtureClass()));
  // Tasks start at column 3, so column 5, which is clicked below, lies two task widths into the
  // task area.
  const int taskX = TaskAreaLeft + 2 * TaskColumnWidth + 1;
  const int taskWidth = TaskColumnWidth - 3;
  // Student rows sit two pixels lower than a plain multiple of RowHeight would put them next to
  // the Info and Max rows, hence + 5 for row 6 but + 3 for rows 1 and 2.
  const struct {
    const char* what;
    int column;
    int row;
    int x;
    int y;
    int width;
  } cases[] = {
      {"name", 1, 6, NumberColumnWidth + 2, 6 * RowHeight + 5, NameColumnWidth - 3},
      {"score", 5, 6, taskX, 6 * RowHeight + 5, taskWidth},
      {"info", 5, 1, taskX, RowHeight + 3, taskWidth},
      {"max", 5, 2, taskX, 2 * RowHeight + 3, taskWidth},
  };
  for (const auto& c : cases) {
    ClickCell(c.column, c.row);
    ExpectPlaced(CellEditor, c.x, c.y, c.width, LineHeight, c.what);
  }
}

}  // namespace
