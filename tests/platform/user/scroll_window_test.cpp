#include "gdi/gdi.h"
#include "user_fixture.h"

namespace user_test {
namespace {

class ScrollWindowTest : public UserTest {
 protected:
  HBRUSH ClassBackground() const override { return static_cast<HBRUSH>(COLOR_WINDOW + 1); }

  // A 100 x 100 popup at the screen's origin whose rows are shaded by their y.
  HWND MakeStriped() {
    const HWND window = MakeShownTopLevel("main", WS_POPUP | WS_CLIPCHILDREN, {0, 0, 100, 100});
    HDC dc = GetDC(window);
    for (int y = 0; y < 100; ++y) {
      const RECT row{0, y, 100, y + 1};
      HBRUSH brush = CreateSolidBrush(RGB(0, 0, y));
      FillRect(dc, &row, brush);
      DeleteObject(brush);
    }
    ReleaseDC(window, dc);
    Log().Pump();
    return window;
  }
  int BlueAt(int x, int y) { return static_cast<int>(Backend().Screen().At(x, y) & 0xFF); }
};

TEST_F(ScrollWindowTest, ScrollingARectangleMovesItsPixelsAndInvalidatesTheUncoveredStrip) {
  const HWND main = MakeStriped();
  const HWND editor = Make("editor", WS_CHILD | WS_VISIBLE, {10, 50, 40, 60}, main, 3);
  Log().Pump();
  const RECT area{0, 30, 100, 100};
  ScrollWindow(main, 0, -10, &area, &area);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(main, &update, FALSE));
  // The uncovered strip, and what would have come from under the editor, which clips its parent.
  const RECT expected{0, 40, 100, 100};
  EXPECT_TRUE(EqualRect(&update, &expected));
  RECT editorRect;
  GetWindowRect(editor, &editorRect);
  EXPECT_EQ(editorRect.top, 50);  // the child stays put
  ValidateRect(main, nullptr);
  Log().Pump();
  EXPECT_EQ(BlueAt(80, 40), 50);  // row 50 moved up to 40
  EXPECT_EQ(BlueAt(80, 20), 20);  // above the rectangle nothing moved
  // The editor's own (white) pixels are not dragged along into the parent.
  EXPECT_EQ(BlueAt(20, 45), 45);
}

TEST_F(ScrollWindowTest, PendingUpdateMovesWithThePixels) {
  const HWND main = MakeStriped();
  const RECT pending{0, 50, 10, 60};
  InvalidateRect(main, &pending, TRUE);
  ScrollWindow(main, 0, -20, nullptr, nullptr);
  PAINTSTRUCT paint;
  BeginPaint(main, &paint);
  EndPaint(main, &paint);
  const RECT expected{0, 30, 100, 100};  // the moved pending part and the uncovered strip
  EXPECT_TRUE(EqualRect(&paint.rcPaint, &expected));
}

TEST_F(ScrollWindowTest, ScrollingTheWholeClientAreaMovesTheChildren) {
  const HWND main = MakeStriped();
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {10, 50, 40, 60}, main, 3);
  ScrollWindow(main, 5, -10, nullptr, nullptr);
  RECT rect;
  GetWindowRect(child, &rect);
  EXPECT_EQ(rect.left, 15);
  EXPECT_EQ(rect.top, 40);
}

TEST_F(ScrollWindowTest, ScrollDCMovesThePixelsAndReportsWhatItUncovered) {
  const HWND main = MakeStriped();
  HDC dc = GetDC(main);
  const RECT area{0, 20, 100, 80};
  RECT uncovered;
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_TRUE(ScrollDC(dc, 0, 10, &area, &area, region, &uncovered));
  ReleaseDC(main, dc);
  Log().Pump();
  const RECT strip{0, 20, 100, 30};
  EXPECT_TRUE(EqualRect(&uncovered, &strip));
  RECT box;
  GetRgnBox(region, &box);
  EXPECT_TRUE(EqualRect(&box, &strip));
  DeleteObject(region);
  EXPECT_EQ(BlueAt(50, 40), 30);  // row 30 moved down to 40
  EXPECT_EQ(BlueAt(50, 85), 85);  // below the rectangle nothing moved
}

}  // namespace
}  // namespace user_test
