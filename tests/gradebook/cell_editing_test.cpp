#include <cstring>

#include "gradebook/calculation/final_grade.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "markolet_fixture.h"

namespace {

class CellEditing : public MarkoletTest {
 protected:
  void SetUp() override {
    MarkoletTest::SetUp();
    Start(SaveDocument("CLASS.MKL", FixtureClass()));
  }
};

TEST_F(CellEditing, StartsUnchangedAndVisitingCellsChangesNothing) {
  EXPECT_FALSE(DocumentChanged);
  ClickCell(1, 3);
  ClickCell(4, 2);
  Key(VK_DOWN);
  Key(VK_TAB);
  // Enter, Ctrl+Enter (a line feed) and Tab move or do nothing; none of them is typed.
  Key(VK_TAB);
  Key(VK_RETURN);
  Key(VK_RETURN, {false, true, false});
  EXPECT_FALSE(DocumentChanged);
  char shown[40];
  GetWindowText(CellEditor, shown, sizeof shown);
  EXPECT_STREQ(shown, CurrentCellText);
}

// The program starts in Ann's first score with its text selected, so typing replaces it.
TEST_F(CellEditing, ScoreRecomputesItsStudentOnly) {
  Type("5");
  EXPECT_TRUE(DocumentChanged);
  Key(VK_DOWN);
  EXPECT_STREQ(Book->students[0].scores[0], "5");
  // 5 of 20 and 10 of 10 at weight 1.5: 20 of 35 points.
  EXPECT_STREQ(Book->students[0].final, "57");
  EXPECT_STREQ(Book->students[1].final, "77");
}

TEST_F(CellEditing, MaxRecomputesEveryStudent) {
  ClickCell(3, 2);
  Type("40");
  Key(VK_TAB);
  EXPECT_STREQ(Book->tasks[0].max, "40");
  EXPECT_STREQ(Book->students[0].final, "55");  // 15 of 40 and 15 of 15: 30 of 55
  EXPECT_STREQ(Book->students[1].final, "50");
  EXPECT_STREQ(Book->students[2].final, "");
}

TEST_F(CellEditing, NameAndInfoRecomputeNothing) {
  ClickCell(1, 5);
  Type("Cy");
  ClickCell(3, 1);
  Type("Quiz");
  ClickCell(4, 4);
  EXPECT_STREQ(Book->students[2].name, "Cy");
  EXPECT_STREQ(Book->tasks[0].info, "Quiz");
  EXPECT_STREQ(Book->students[0].final, "84");
  EXPECT_STREQ(Book->students[1].final, "77");
}

TEST_F(CellEditing, FinalCellIsRepaintedAfterACommit) {
  Type("5");
  gdi::ClearTextTrace();
  Key(VK_DOWN);
  bool drawn = false;
  for (const gdi::DrawnText& text : MainWindowTexts())
    drawn |= text.text == "57" && text.x == TaskAreaLeft - 3 && text.y == StudentAreaTop + 2;
  EXPECT_TRUE(drawn);
}

TEST_F(CellEditing, TypedScoreGoesToTheCellWhereItWasTypedAfterAScroll) {
  ClickCell(3, 4);
  Type("9");
  Key(VK_NEXT);
  ASSERT_EQ(FirstVisibleStudent, VisibleStudentRows);
  EXPECT_STREQ(Book->students[1].scores[0], "9");
  EXPECT_STREQ(Book->students[1].final, "45");  // 9 of 20
  EXPECT_STREQ(Book->students[FirstVisibleStudent + 1].scores[0], "");
  // The editor now shows the cell under it: another student's empty score.
  EXPECT_EQ(GetWindowTextLength(CellEditor), 0);
  EXPECT_EQ(Current(), (GridCell{3, 4, ScoreCell}));
}

using LoadedTexts = MarkoletTest;

TEST_F(LoadedTexts, FieldWithoutNulIsCutAtTheFieldEnd) {
  GradeBook book = FixtureClass();
  std::memset(book.students[0].name, 'N', NAME_SIZE);
  std::memset(book.students[0].scores[0], '9', SCORE_SIZE);
  Start(SaveDocument("FULL.MKL", book));
  ClickCell(1, 3);
  char text[40];
  GetWindowText(CellEditor, text, sizeof text);
  EXPECT_EQ(std::strlen(text), static_cast<std::size_t>(NAME_SIZE - 1));
  ClickCell(3, 3);
  GetWindowText(CellEditor, text, sizeof text);
  EXPECT_STREQ(text, "999");
}

TEST_F(CellEditing, RecalculatingEveryoneLeavesTheLastStudentsCategoryPercentages) {
  PutText(Book->categories[1].name, "Tests");
  Book->categories[1].weight = 100;
  Book->taskCategory[0] = 1;
  PutText(Book->students[49].scores[0], "5");
  PutText(Book->students[48].scores[0], "20");
  RecalculateAll();
  EXPECT_FLOAT_EQ(CategoryPercent[1], 25.0f);
  EXPECT_STREQ(Book->students[49].final, "25");
  EXPECT_STREQ(Book->students[48].final, "100");
}

}  // namespace

namespace {

void PutOnClipboard(const char* text) {
  ASSERT_TRUE(OpenClipboard(MainWindow));
  EmptyClipboard();
  const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
  std::strcpy(static_cast<char*>(GlobalLock(data)), text);
  GlobalUnlock(data);
  SetClipboardData(CF_TEXT, data);
  CloseClipboard();
}

// Every way of pasting into a cell puts one value there: the first line of the text up to its
// first tab, never a line break; a text with nothing before its first break leaves the score.
TEST_F(CellEditing, APasteGivesTheCellTheFirstValueOfTheText) {
  struct Case {
    const char* clipboard;
    const char* score;
  };
  const Case cases[] = {
      {"7", "7"},
      {"8\r\n9\r\n10\r\n", "8"},
      {"6\n4", "6"},
      {"3\r", "3"},
      {"12\t14\t9", "12"},
      {"\r\n9", "15"},
      {"", "15"},
  };
  enum class Way { CtrlV, ShiftInsert, Message };
  for (const Way way : {Way::CtrlV, Way::ShiftInsert, Way::Message}) {
    for (const Case& c : cases) {
      PutText(Book->students[0].scores[0], "15");
      ClickCell(3, 4);
      ClickCell(3, 3);
      SendMessage(CellEditor, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
      PutOnClipboard(c.clipboard);
      switch (way) {
        case Way::CtrlV: Key('V', {false, true, false}); break;
        case Way::ShiftInsert: Key(VK_INSERT, {true, false, false}); break;
        case Way::Message: SendMessage(CellEditor, WM_PASTE, 0, 0); break;
      }
      char shown[40];
      GetWindowText(CellEditor, shown, sizeof shown);
      Key(VK_DOWN);
      const std::string label = testing::PrintToString(c.clipboard) + " way " + std::to_string(static_cast<int>(way));
      EXPECT_STREQ(shown, c.score) << label;
      EXPECT_STREQ(Book->students[0].scores[0], c.score) << label;
    }
  }
}

}  // namespace

namespace {

// A middle click pastes the desktop's selection where it points, and, as every other paste, only
// the first value of it: a name gets no tab and no line from a copied row of a spreadsheet.
TEST_F(CellEditing, AMiddleClickPastesOnlyTheFirstValueOfTheDesktopsSelection) {
  const struct {
    const char* selection;
    const char* name;
  } cases[] = {
      {"Lee", "AnnLee"},
      {"Lee\tB\t7", "AnnLee"},
      {"Lee\r\nBo", "AnnLee"},
      {"\tB", "Ann"},
  };
  for (const auto& c : cases) {
    PutText(Book->students[0].name, "Ann");
    ClickCell(1, 4);
    ClickCell(1, 3);
    Driver().HostBackend().SetPrimarySelectionText(c.selection);
    RECT editor;
    GetClientRect(CellEditor, &editor);
    Driver().MiddleClick(CellEditor, editor.right - 1, editor.bottom / 2);
    Key(VK_DOWN);
    EXPECT_STREQ(Book->students[0].name, c.name) << testing::PrintToString(c.selection);
  }
}

}  // namespace
