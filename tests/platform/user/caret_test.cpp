/*
 * Checks the caret by reading pixels of the headless screen after pumping messages. The window is
 * white and the caret inverts what lies under it, so black means shown and white means hidden or
 * moved away.
 */
#include "gdi/gdi.h"
#include "user_fixture.h"

namespace user_test {
namespace {

class CaretTest : public UserTest {
 protected:
  // A class may give a system colour index plus one in place of a brush; the one keeps index 0
  // apart from no brush.
  HBRUSH ClassBackground() const override { return static_cast<HBRUSH>(COLOR_WINDOW + 1); }
  host::Pixel At(int x, int y) { return Backend().Screen().At(x, y); }
};

TEST_F(CaretTest, ShownCaretInvertsItsRectangleAndHidesWhileItsWindowPaints) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 50, 50});
  // Two wide and ten high: placed at 5, 5 it covers columns 5 and 6, so 6, 6 turns black and 7, 6
  // stays white.
  CreateCaret(main, 0, 2, 10);
  SetCaretPos(5, 5);
  Log().Pump();
  EXPECT_EQ(At(6, 6), 0xFFFFFFu);  // created hidden
  ShowCaret(main);
  Log().Pump();
  EXPECT_EQ(At(6, 6), 0x000000u);
  EXPECT_EQ(At(7, 6), 0xFFFFFFu);
  // A repaint erases under the caret and puts it back once, not twice.
  InvalidateRect(main, nullptr, TRUE);
  Log().Pump();
  EXPECT_EQ(At(6, 6), 0x000000u);
  SetCaretPos(20, 20);
  Log().Pump();
  EXPECT_EQ(At(6, 6), 0xFFFFFFu);
  EXPECT_EQ(At(21, 21), 0x000000u);
  // Placed again where it is, it stays as it is.
  SetCaretPos(20, 20);
  Log().Pump();
  // A second inversion without the first being undone would make this pixel white.
  EXPECT_EQ(At(21, 21), 0x000000u);
  EXPECT_EQ(At(22, 21), 0xFFFFFFu);
  POINT where;
  GetCaretPos(&where);
  EXPECT_EQ(where.x, 20);
  HideCaret(main);
  Log().Pump();
  EXPECT_EQ(At(21, 21), 0xFFFFFFu);
  DestroyCaret();
}

TEST_F(CaretTest, HeadlessCaretDoesNotBlink) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 50, 50});
  CreateCaret(main, 0, 2, 10);
  ShowCaret(main);
  Backend().LetTimePass(5000);
  SetTimer(main, 1, 5000, nullptr);
  MSG msg;
  GetMessage(&msg, 0, WM_TIMER, WM_TIMER);
  Log().Pump();
  EXPECT_EQ(At(1, 1), 0x000000u);
}

}  // namespace
}  // namespace user_test
