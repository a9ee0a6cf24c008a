#include <string>
#include <vector>

#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "markolet_fixture.h"

namespace {

class Scrolling : public MarkoletTest {
 protected:
  void SetUp() override {
    MarkoletTest::SetUp();
    Start(SaveDocument("CLASS.MKL", FixtureClass()));
    ClickCell(4, 5);
  }

  // Where the grid as it stands first differs from the grid painted afresh; empty when nowhere.
  std::string DifferenceFromFreshPaint() {
    std::vector<host::Pixel> before;
    for (int y = 0; y < GridBottom; ++y)
      for (int x = 0; x < GridRight; ++x) before.push_back(ClientPixel(x, y));
    Repaint();
    std::size_t at = 0;
    for (int y = 0; y < GridBottom; ++y)
      for (int x = 0; x < GridRight; ++x)
        if (before[at++] != ClientPixel(x, y)) return "at " + std::to_string(x) + ", " + std::to_string(y);
    return "";
  }
};

TEST_F(Scrolling, PageDownStopsAtTheLastPage) {
  Scroll(WM_VSCROLL, SB_THUMBTRACK, static_cast<short>(MaxFirstStudent - 2));
  Key(VK_NEXT);
  EXPECT_EQ(FirstVisibleStudent, MaxFirstStudent);
  gdi::ClearTextTrace();
  Key(VK_NEXT);
  EXPECT_EQ(FirstVisibleStudent, MaxFirstStudent);
  EXPECT_TRUE(MainWindowTexts().empty());  // nothing moved, so nothing was painted
  EXPECT_EQ(GetScrollPos(VerticalScrollBar, SB_CTL), MaxFirstStudent);
}

TEST_F(Scrolling, LineUpAtTheTopDoesNothing) {
  gdi::ClearTextTrace();
  Scroll(WM_VSCROLL, SB_LINEUP);
  EXPECT_EQ(FirstVisibleStudent, 0);
  EXPECT_TRUE(MainWindowTexts().empty());
}

TEST_F(Scrolling, GridFollowsTheThumbAndReleasingAddsNothing) {
  Scroll(WM_VSCROLL, SB_THUMBTRACK, 7);
  EXPECT_EQ(FirstVisibleStudent, 7);
  Scroll(WM_VSCROLL, SB_THUMBTRACK, 9);
  EXPECT_EQ(FirstVisibleStudent, 9);
  Scroll(WM_VSCROLL, SB_THUMBPOSITION, 12);
  Scroll(WM_VSCROLL, SB_ENDSCROLL);
  EXPECT_EQ(FirstVisibleStudent, 9);
  EXPECT_EQ(GetScrollPos(VerticalScrollBar, SB_CTL), 9);
}

TEST_F(Scrolling, ThumbBeyondTheRangeStopsAtItsEnd) {
  Scroll(WM_HSCROLL, SB_THUMBTRACK, 200);
  EXPECT_EQ(FirstVisibleTask, MaxFirstTask);
  Scroll(WM_HSCROLL, SB_THUMBTRACK, -5);
  EXPECT_EQ(FirstVisibleTask, 0);
}

TEST_F(Scrolling, EditorShowsTheCellNowUnderIt) {
  ClickCell(3, 3);
  Scroll(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(Current(), (GridCell{3, 3, ScoreCell}));
  char text[8];
  GetWindowText(CellEditor, text, sizeof text);
  EXPECT_STREQ(text, "20");  // Bob's score, who is now in the first row
  Scroll(WM_HSCROLL, SB_LINEDOWN);
  GetWindowText(CellEditor, text, sizeof text);
  EXPECT_STREQ(text, "");
}

TEST_F(Scrolling, ScrolledRowsShowTheirStudents) {
  Scroll(WM_VSCROLL, SB_LINEDOWN);
  Repaint();
  bool bobFirst = false;
  for (const gdi::DrawnText& text : MainWindowTexts())
    bobFirst |= text.text == "Bob Baker" && text.y == StudentAreaTop + 2;
  EXPECT_TRUE(bobFirst);
}

// The last student and task can be reached, and nothing beyond them is ever drawn.
TEST_F(Scrolling, LastStudentAndTaskAreReachable) {
  Key(VK_END);
  Key(VK_END, {false, true, false});
  Key(VK_DOWN, {true, false, false});
  Key(VK_RIGHT, {true, false, false});
  EXPECT_EQ(CurrentStudent(), 49);
  EXPECT_EQ(CurrentTask(), 49);
  Repaint();
  for (const gdi::DrawnText& text : MainWindowTexts()) EXPECT_NE(text.text, "51");
}

// The moved pixels and the repainted strip together must look exactly like the grid painted
// afresh at the new position: the header rows stay on a vertical scroll, the task headers move
// with their columns on a horizontal one.
TEST_F(Scrolling, ScrolledGridLooksFreshlyPainted) {
  Scroll(WM_VSCROLL, SB_LINEDOWN);  // Bob, in the first row, is then cut off at the top
  const struct {
    const char* what;
    UINT message;
    WORD code;
  } cases[] = {
      {"students down", WM_VSCROLL, SB_LINEDOWN},
      {"students up", WM_VSCROLL, SB_LINEUP},
      {"tasks right", WM_HSCROLL, SB_LINEDOWN},
      {"tasks left", WM_HSCROLL, SB_LINEUP},
  };
  for (const auto& c : cases) {
    Scroll(c.message, c.code);
    EXPECT_EQ(DifferenceFromFreshPaint(), "") << c.what;
  }
}

// The real scroll bar: its thumb dragged down moves the grid while it moves; letting go adds
// nothing more.
TEST_F(Scrolling, DraggingTheScrollBarThumbScrollsTheStudents) {
  RECT bar;
  GetClientRect(VerticalScrollBar, &bar);
  const int x = bar.right / 2;
  const int thumbTop = bar.right + 3;  // the thumb sits under the up arrow, as tall as wide
  Driver().MouseDown(VerticalScrollBar, x, thumbTop);
  Driver().MouseMove(VerticalScrollBar, x, thumbTop + bar.bottom / 3);
  const short dragged = FirstVisibleStudent;
  EXPECT_GT(dragged, 0);
  Driver().MouseUp(VerticalScrollBar, x, thumbTop + bar.bottom / 3);
  EXPECT_EQ(FirstVisibleStudent, dragged);
  EXPECT_EQ(Current(), (GridCell{4, 5, ScoreCell}));
}

}  // namespace
