/*
 * Repaints the main window, in full or for one update rectangle, and checks what the painting did.
 * Texts are looked up in the trace of drawn texts by content, position and alignment; lines are
 * checked by reading single pixels. The expected places are worked out from the same geometry
 * values the window uses, so the tests hold for any row height or column width. The partial
 * updates show which cells each painting pass reaches.
 */
#include <algorithm>
#include <string>

#include "gradebook/grid/grid_painting.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "markolet_fixture.h"

namespace {

// The meaning of x depends on the alignment: it is the left edge, the centre or the right edge of
// the text.
struct Expected {
  std::string text;
  int x;
  int y;
  UINT align;
};

class GridPainting : public MarkoletTest {
 protected:
  void SetUp() override {
    MarkoletTest::SetUp();
    Start(SaveDocument("CLASS.MKL", FixtureClass()));
  }

  int StudentY(int visibleRow) const { return StudentAreaTop + visibleRow * RowHeight + 2; }
  // Numbers end 3 pixels before the line on the right of their column. With a column width of 40,
  // the first column's line is at TaskAreaLeft + 40 and its scores end at TaskAreaLeft + 37.
  int ScoreRight(int visibleColumn) const { return TaskAreaLeft + (visibleColumn + 1) * TaskColumnWidth - 3; }
  // Measured from the score edge, this lies 3 pixels left of the true middle: at width 40 it is 37
  // - 20 = 17 from the column's left side, not 20.
  int TaskCentre(int visibleColumn) const { return ScoreRight(visibleColumn) - TaskColumnWidth / 2; }
  // Header rows count from 1, unlike the visible rows and columns above, which count from 0. With
  // a row height of 20, rows 1 to 3 have their texts at 4, 24 and 44.
  int HeaderY(int row) const { return RowHeight / 5 + (row - 1) * RowHeight; }

  static bool Drawn(const std::vector<gdi::DrawnText>& texts, const Expected& e) {
    return std::any_of(texts.begin(), texts.end(), [&](const gdi::DrawnText& t) {
      // Texts placed by a rectangle are left out, since their position is in the rectangle and not
      // in x and y.
      return !t.fromDrawText && t.text == e.text && t.x == e.x && t.y == e.y && t.align == e.align;
    });
  }

  static bool DrawnAnywhere(const std::vector<gdi::DrawnText>& texts, const std::string& text) {
    return std::any_of(texts.begin(), texts.end(), [&](const gdi::DrawnText& t) { return t.text == text; });
  }

  static bool DrawnLeftOf(const std::vector<gdi::DrawnText>& texts, int x) {
    return std::any_of(texts.begin(), texts.end(), [&](const gdi::DrawnText& t) { return !t.fromDrawText && t.x < x; });
  }
};

TEST_F(GridPainting, CellTextsStandWhereTheirCellsAre) {
  Repaint();
  const std::vector<gdi::DrawnText> texts = MainWindowTexts();
  const int nameX = NumberColumnWidth + 2;
  const int finalX = TaskAreaLeft - 3;
  // A star in the Max row marks a task with its own weight factor. Task 2 has both a max and a
  // factor and shows 10*, while task 3 has no max and shows the star alone.
  const Expected expected[] = {
      {"1", NumberColumnWidth / 2, StudentY(0), TA_CENTER},
      {"2", NumberColumnWidth / 2, StudentY(1), TA_CENTER},
      {"3", NumberColumnWidth / 2, StudentY(2), TA_CENTER},
      {"Ann Archer", nameX, StudentY(0), TA_LEFT},
      {"Bob Baker", nameX, StudentY(1), TA_LEFT},
      {"84", finalX, StudentY(0), TA_RIGHT},
      {"77", finalX, StudentY(1), TA_RIGHT},
      {"1", TaskCentre(0), HeaderY(1), TA_CENTER},
      {"2", TaskCentre(1), HeaderY(1), TA_CENTER},
      {"HW1", TaskCentre(0), HeaderY(2), TA_CENTER},
      {"20", ScoreRight(0), HeaderY(3), TA_RIGHT},
      {"10*", ScoreRight(1), HeaderY(3), TA_RIGHT},
      {"*", ScoreRight(2), HeaderY(3), TA_RIGHT},
      {"15", ScoreRight(0), StudentY(0), TA_RIGHT},
      {"10", ScoreRight(1), StudentY(0), TA_RIGHT},
      {"20", ScoreRight(0), StudentY(1), TA_RIGHT},
  };
  for (const Expected& e : expected) EXPECT_TRUE(Drawn(texts, e)) << e.text << " at " << e.x << ", " << e.y;
  // Every visible row has its number, however empty the row.
  EXPECT_TRUE(Drawn(texts, {std::to_string(VisibleStudentRows), NumberColumnWidth / 2, StudentY(VisibleStudentRows - 1), TA_CENTER}));
  // Task 4 has neither a max nor a weight factor, so its Max cell stays blank.
  EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [&](const gdi::DrawnText& t) {
    // The search goes by place and not by content, so any text drawn in that cell would be found.
    return t.x == ScoreRight(3) && t.y == HeaderY(3);
  }));
  for (const char* label : {"Name", "Task", "Info", "Max"}) EXPECT_TRUE(DrawnAnywhere(texts, label)) << label;
}

TEST_F(GridPainting, HeaderLabelsAreCentredInTheirCells) {
  Repaint();
  const int left = NumberColumnWidth + NameColumnWidth + 2;
  // Each rectangle starts one pixel below the line above it and ends on the next line, which is
  // not part of it because the bottom of a RECT is exclusive. Name is centred over the number and
  // name columns together.
  const struct {
    const char* text;
    RECT rect;
  } labels[] = {
      {"Name", {0, 2 * RowHeight + 1, NumberColumnWidth + NameColumnWidth, 3 * RowHeight}},
      {"Task", {left, 1, TaskAreaLeft, RowHeight}},
      {"Info", {left, RowHeight + 1, TaskAreaLeft, 2 * RowHeight}},
      {"Max", {left, 2 * RowHeight + 1, TaskAreaLeft, 3 * RowHeight}},
  };
  const std::vector<gdi::DrawnText> texts = MainWindowTexts();
  for (const auto& label : labels) {
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const gdi::DrawnText& t) {
      return t.fromDrawText && t.text == label.text;
    });
    ASSERT_NE(found, texts.end()) << label.text;
    EXPECT_EQ(found->format, DT_CENTER | DT_VCENTER | DT_SINGLELINE) << label.text;
    EXPECT_EQ(found->rect.left, label.rect.left) << label.text;
    EXPECT_EQ(found->rect.top, label.rect.top) << label.text;
    EXPECT_EQ(found->rect.right, label.rect.right) << label.text;
    EXPECT_EQ(found->rect.bottom, label.rect.bottom) << label.text;
  }
}

TEST_F(GridPainting, LinesFrameTheCells) {
  Repaint();
  constexpr host::Pixel black = 0x000000;
  constexpr host::Pixel white = 0xFFFFFF;
  const int nameX = NumberColumnWidth + 10;
  const int finalLeft = NumberColumnWidth + NameColumnWidth;
  // The double line under the header moves the student rows down by 2 pixels. With a row height of
  // 20 its lines are at 60 and 62, the first student's lower line is at 82, and 80 is still inside
  // that row.
  const struct {
    const char* what;
    int x;
    int y;
    host::Pixel pixel;
  } cases[] = {
      {"no line under the task row left of the final column", nameX, RowHeight, white},
      {"line under the task row from the final column on", finalLeft + 5, RowHeight, black},
      {"line under the info row", nameX, 2 * RowHeight, black},
      {"double line under the header, first", nameX, 3 * RowHeight, black},
      {"double line under the header, gap", nameX, 3 * RowHeight + 1, white},
      {"double line under the header, second", nameX, 3 * RowHeight + 2, black},
      {"line under the first student", nameX, 4 * RowHeight + 2, black},
      {"inside the first student row", nameX, 4 * RowHeight, white},
      {"number column edge", NumberColumnWidth, StudentAreaTop + 3, black},
      {"no number column edge in the header", NumberColumnWidth, RowHeight + 3, white},
      {"final column, left side", finalLeft, RowHeight + 3, black},
      {"final column side beside the scroll bar", finalLeft, GridBottom + 3, black},
      {"double line before the tasks, first", TaskAreaLeft - 2, RowHeight + 3, black},
      {"double line before the tasks, gap", TaskAreaLeft - 1, RowHeight + 3, white},
      {"double line before the tasks, second", TaskAreaLeft, RowHeight + 3, black},
      {"right edge of the first task", TaskAreaLeft + TaskColumnWidth, RowHeight + 3, black},
      {"grid bottom", nameX, GridBottom, black},
      {"grid right", GridRight, RowHeight + 3, black},
  };
  for (const auto& c : cases) EXPECT_EQ(ClientPixel(c.x, c.y), c.pixel) << c.what;
}

TEST_F(GridPainting, WindowTooSmallForTheHeaderShowsOnlyTexts) {
  // Without the scroll bar this leaves the height of the three header rows and about one student
  // row.
  ResizeClient(800, 4 * RowHeight + 3 + HorizontalScrollBarHeight);
  Repaint();
  const std::vector<gdi::DrawnText> texts = MainWindowTexts();
  EXPECT_TRUE(DrawnAnywhere(texts, "Ann Archer"));
  EXPECT_FALSE(DrawnAnywhere(texts, "Task"));
  // At full size this pixel is black, as it lies on the first line under the header.
  EXPECT_EQ(ClientPixel(NumberColumnWidth + 10, 3 * RowHeight), 0xFFFFFFu);
}

TEST_F(GridPainting, UpdateInsideTheTaskAreaDrawsNoStudentColumns) {
  // The rectangle lies inside the first task column and the first student row, clear of the lines
  // around them.
  const RECT tasks{TaskAreaLeft + 5, StudentAreaTop + 5, TaskAreaLeft + 20, StudentAreaTop + 10};
  Repaint(&tasks);
  const std::vector<gdi::DrawnText> texts = MainWindowTexts();
  EXPECT_FALSE(DrawnLeftOf(texts, TaskAreaLeft));
  EXPECT_TRUE(Drawn(texts, {"15", ScoreRight(0), StudentY(0), TA_RIGHT}));
  EXPECT_FALSE(DrawnAnywhere(texts, "10*"));  // task 2's column does not meet the update
}

TEST_F(GridPainting, UpdateLeftOfTheTasksDrawsOnlyTheRowsItMeets) {
  // The rectangle stays within the second student's row, so neither the row above nor the header
  // may be drawn.
  const RECT secondRow{0, StudentAreaTop + RowHeight + 2, 100, StudentAreaTop + RowHeight + 6};
  Repaint(&secondRow);
  const std::vector<gdi::DrawnText> texts = MainWindowTexts();
  EXPECT_TRUE(DrawnAnywhere(texts, "Bob Baker"));
  EXPECT_FALSE(DrawnAnywhere(texts, "Ann Archer"));
  EXPECT_FALSE(DrawnAnywhere(texts, "HW1"));
}

// Only the task pass reaches the row cut off at the bottom and the column cut off at the right.
TEST_F(GridPainting, PartlyVisibleRowAndColumnAreDrawnByTheTaskPass) {
  // Without a remainder no row or column would be cut off, and the test would check nothing.
  ASSERT_NE((GridBottom - StudentAreaTop) % RowHeight, 0);
  ASSERT_NE((GridRight - TaskAreaLeft) % TaskColumnWidth, 0);
  // Indexes start at 0, so the count of fully visible rows is also the index of the row cut off
  // below them; the same goes for the columns.
  PutText(Book->students[VisibleStudentRows].scores[0], "77");
  PutText(Book->students[0].scores[VisibleTaskColumns], "66");
  const Expected partRow{"77", ScoreRight(0), StudentY(VisibleStudentRows), TA_RIGHT};
  const Expected partColumn{"66", ScoreRight(VisibleTaskColumns), StudentY(0), TA_RIGHT};

  const RECT firstScore{TaskAreaLeft + 2, StudentAreaTop + 2, TaskAreaLeft + 10, StudentAreaTop + 6};
  // The update touches only the first row, yet the text in the cut-off row is expected: the task
  // pass picks columns by the update but draws them down to the bottom.
  Repaint(&firstScore);
  EXPECT_TRUE(Drawn(MainWindowTexts(), partRow));

  const RECT firstName{0, StudentAreaTop + 2, 50, StudentAreaTop + 6};
  // An update left of the tasks redraws the row it meets, with its scores in the fully visible
  // columns, but not the cut-off column.
  Repaint(&firstName);
  EXPECT_TRUE(Drawn(MainWindowTexts(), {"15", ScoreRight(0), StudentY(0), TA_RIGHT}));
  EXPECT_FALSE(Drawn(MainWindowTexts(), partColumn));

  const RECT lastColumn{ScoreRight(VisibleTaskColumns) - 5, StudentAreaTop + 2, ScoreRight(VisibleTaskColumns),
                        StudentAreaTop + 6};
  // Once the update meets the cut-off column itself, the task pass draws it.
  Repaint(&lastColumn);
  EXPECT_TRUE(Drawn(MainWindowTexts(), partColumn));
}

// A report in progress owns the document's rows; the grid neither draws them nor reselects.
TEST_F(GridPainting, NothingIsDrawnOrReselectedWhilePrinting) {
  // This is Ann's score for task 2, which puts 10 into the editor.
  ClickCell(4, 3);
  Printing = TRUE;
  // Starting the window and clicking have already drawn texts, which would otherwise be counted
  // here.
  gdi::ClearTextTrace();
  Scroll(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_TRUE(MainWindowTexts().empty());
  char text[8];
  GetWindowText(CellEditor, text, sizeof text);
  EXPECT_STREQ(text, "10");  // still Ann's, although Bob's row now lies under the editor
  // The checks above are not fatal, so this line is reached even when one fails and the flag does
  // not stay set for later tests.
  Printing = FALSE;
}

}  // namespace
