/*
 * Checks what goes when a window is destroyed and in which order: its children, owned popups and
 * timers, and the focus, activation and capture it held. The tests build small window trees,
 * destroy one window and then read the message log and ask about the old handles.
 */
#include "user_fixture.h"

namespace user_test {
namespace {

class DestroyTest : public UserTest {};

TEST_F(DestroyTest, ParentHearsWmDestroyFirstAndWmNcDestroyLast) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 200, 200});
  const HWND a = Make("a", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, main, 1);
  // A grandchild gives the tree depth: both of its messages must fall between the two of its
  // parent.
  Make("a1", WS_CHILD | WS_VISIBLE, {0, 0, 5, 5}, a, 1);
  Make("b", WS_CHILD | WS_VISIBLE, {20, 0, 30, 10}, main, 2);
  Log().Clear();
  EXPECT_TRUE(DestroyWindow(main));
  // Children in their order (creation order), each tree whole before the next.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_DESTROY, WM_NCDESTROY}),
                         {{"main", WM_DESTROY},
                          {"a", WM_DESTROY},
                          {"a1", WM_DESTROY},
                          {"a1", WM_NCDESTROY},
                          {"a", WM_NCDESTROY},
                          {"b", WM_DESTROY},
                          {"b", WM_NCDESTROY},
                          {"main", WM_NCDESTROY}}));
  EXPECT_FALSE(IsWindow(main));
  EXPECT_FALSE(IsWindow(a));
  // A handle whose window is gone is refused with FALSE.
  EXPECT_FALSE(DestroyWindow(main));
}

TEST_F(DestroyTest, FocusActivationAndCaptureMoveAway) {
  const HWND first = MakeShownTopLevel("first", WS_POPUP, {0, 0, 100, 100});
  const HWND second = MakeShownTopLevel("second", WS_POPUP, {0, 0, 100, 100});
  const HWND edit = Make("edit", WS_CHILD | WS_VISIBLE, {0, 0, 50, 20}, second, 3);
  // The child holds the focus and the capture while its parent is active, so destroying the parent
  // has to move all three, though two belong to the child.
  SetFocus(edit);
  SetCapture(edit);
  Log().Clear();
  DestroyWindow(second);
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetFocus(), first);
  EXPECT_EQ(GetCapture(), nullptr);
  // The focus leaves before the window hears of its end.
  const auto messages = Log().Messages({WM_KILLFOCUS, WM_DESTROY});
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front().window, "edit");
  EXPECT_EQ(messages.front().message, UINT{WM_KILLFOCUS});
}

TEST_F(DestroyTest, OwnedPopupsGoWithTheirOwnerAndTimersWithTheirWindow) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 100, 100});
  // With WS_POPUP the parent argument makes an owner, not a parent, so this window goes through
  // ownership and not as a child.
  const HWND popup = Make("popup", WS_POPUP | WS_VISIBLE, {0, 0, 20, 20}, main);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), main);
  SetTimer(main, 1, 10, nullptr);
  DestroyWindow(main);
  EXPECT_FALSE(IsWindow(popup));
  // Time for five periods of the 10 ms timer; if it had outlived its window, the unfiltered window
  // argument below would let its message through.
  Backend().LetTimePass(50);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
}

// Returns straight after destroying its window and does not touch the handle again. The caller
// then gets control back for a window that no longer exists.
LRESULT DestroyItselfOnUser(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) {
    DestroyWindow(window);
    return 1;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(DestroyTest, AWindowMayDestroyItselfInsideItsProcedure) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = DestroyItselfOnUser;
  windowClass.lpszClassName = "SelfDestroying";
  ASSERT_NE(RegisterClass(&windowClass), 0);
  const HWND window = CreateWindow("SelfDestroying", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, 0, 0, 0, nullptr);
  // Posted, so the window goes while the pump is dispatching to it.
  PostMessage(window, WM_USER, 0, 0);
  Log().Pump();
  EXPECT_FALSE(IsWindow(window));
  // The style of a window that is gone reads as 0.
  EXPECT_EQ(GetWindowLong(window, GWL_STYLE), 0);
}

}  // namespace
}  // namespace user_test
