/*
 * Moves, resizes and reorders windows and checks the messages sent, the areas left to repaint and
 * the order of siblings. Where messages or painting matter, the setup is pumped first so that
 * older paint requests do not mix with those of the move. A child's position is relative to its
 * parent's client area, while an update area is in the window's own client coordinates.
 */
#include "rect.h"
#include "user_fixture.h"

namespace user_test {
namespace {

class SizingTest : public UserTest {
 protected:
  RECT UpdateOf(HWND window) {
    RECT update{};
    GetUpdateRect(window, &update, FALSE);
    return update;
  }
  static bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }
};

TEST_F(SizingTest, MoveWindowSendsNcCalcSizeMoveAndSize) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 300, 200});
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 10, 60, 40}, main, 1);
  Log().Pump();
  Log().Clear();
  // The one-pixel border shifts the client area to (21, 31) and shrinks it to 98 by 48.
  MoveWindow(child, 20, 30, 100, 50, TRUE);
  EXPECT_TRUE(SequenceIs(Log().Messages(), {{"child", WM_NCCALCSIZE},
                                            {"child", WM_MOVE, kSent, 0, MAKELONG(21, 31)},
                                            {"child", WM_SIZE, kSent, SIZE_RESTORED, MAKELONG(98, 48)}}));
  Log().Clear();
  MoveWindow(child, 25, 30, 100, 50, TRUE);  // a move alone asks for no new client size
  EXPECT_TRUE(SequenceIs(Log().Messages(), {{"child", WM_MOVE, kSent, 0, MAKELONG(26, 31)}}));
  Log().Clear();
  MoveWindow(child, 25, 30, 100, 50, TRUE);
  EXPECT_TRUE(Log().Messages().empty());
}

TEST_F(SizingTest, MovedChildPaintsWholeAndItsParentPaintsWhatItUncovered) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP | WS_CLIPCHILDREN, {0, 0, 300, 200});
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {10, 10, 60, 40}, main, 1);
  Log().Pump();
  // The size stays 50 by 30, and the new place does not touch the old, so the parent's update is
  // the whole old rectangle.
  MoveWindow(child, 100, 10, 50, 30, TRUE);
  EXPECT_TRUE(Same(UpdateOf(child), RECT{0, 0, 50, 30}));
  EXPECT_TRUE(Same(UpdateOf(main), RECT{10, 10, 60, 40}));
  ValidateRect(main, nullptr);
  ValidateRect(child, nullptr);
  MoveWindow(child, 10, 10, 50, 30, FALSE);  // without repainting: nothing is invalidated
  RECT update;
  EXPECT_FALSE(GetUpdateRect(main, &update, FALSE));
  EXPECT_FALSE(GetUpdateRect(child, &update, FALSE));
}

TEST_F(SizingTest, GrowingPaintsOnlyTheNewPartUnlessTheClassRedrawsOnSize) {
  struct Case {
    UINT classStyle;
    RECT expected;
  };
  // The width alone grows, from 50 to 80. CS_HREDRAW answers to width and repaints everything;
  // CS_VREDRAW answers to height, so the new strip from 50 to 80 is enough.
  const std::vector<Case> cases{{0, RECT{50, 0, 80, 40}}, {CS_HREDRAW, RECT{0, 0, 80, 40}}, {CS_VREDRAW, RECT{50, 0, 80, 40}}};
  const HWND main = MakeShownTopLevel("main", WS_POPUP | WS_CLIPCHILDREN, {0, 0, 300, 200});
  for (const Case& c : cases) {
    const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {0, 0, 50, 40}, main, 1);
    SetClassWord(child, GCW_STYLE, static_cast<WORD>(c.classStyle));
    Log().Pump();
    MoveWindow(child, 0, 0, 80, 40, TRUE);
    EXPECT_TRUE(Same(UpdateOf(child), c.expected)) << c.classStyle;
    DestroyWindow(child);
    // The style belongs to the class that main shares with the child, so it is set back through
    // main once the child is gone.
    SetClassWord(main, GCW_STYLE, 0);
  }
}

TEST_F(SizingTest, ZOrderFollowsSetWindowPos) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 300, 200});
  const HWND a = Make("a", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, main, 1);
  const HWND b = Make("b", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, main, 2);
  // New children go below their siblings: creation order is the order of GW_HWNDNEXT.
  EXPECT_EQ(GetWindow(main, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  // Both children cover the same ten by ten pixels, so the one found at (5, 5) is the one on top.
  EXPECT_EQ(ChildWindowFromPoint(main, POINT{5, 5}), a);
  SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(main, GW_CHILD), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
  EXPECT_EQ(ChildWindowFromPoint(main, POINT{5, 5}), b);
  BringWindowToTop(a);
  EXPECT_EQ(GetTopWindow(main), a);
}

}  // namespace
}  // namespace user_test
