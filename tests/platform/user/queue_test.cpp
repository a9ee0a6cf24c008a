/*
 * Checks the order in which sent, posted, paint and quit messages come out of the message queue,
 * and what window and range filters let through. Some tests pump the fixture's log and compare the
 * recorded sequence; others call PeekMessage or GetMessage themselves to see what is still queued.
 */
#include "user_fixture.h"

namespace user_test {
namespace {

class QueueTest : public UserTest {};

TEST_F(QueueTest, SentMessagesArriveAtOncePostedOnesThroughTheLoop) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  PostMessage(main, WM_USER, 1, 10);
  SendMessage(main, WM_USER + 1, 2, 20);
  PostMessage(main, WM_USER + 2, 3, 30);
  // SendMessage calls the window procedure directly, so it is logged before the pump, although one
  // message was posted ahead of it.
  EXPECT_TRUE(SequenceIs(Log().Messages(), {{"main", WM_USER + 1, kSent, 2, 20}}));
  Log().Pump();
  EXPECT_TRUE(SequenceIs(Log().Messages(), {{"main", WM_USER + 1, kSent, 2, 20},
                                            {"main", WM_USER, kPosted, 1, 10},
                                            {"main", WM_USER + 2, kPosted, 3, 30}}));
}

TEST_F(QueueTest, PaintWaitsUntilThePostedMessagesAreDone) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  // Invalidated before the post, so a paint queued like a posted message would come out first and
  // fail the test.
  InvalidateRect(main, nullptr, FALSE);
  PostMessage(main, WM_USER, 0, 0);
  Log().Pump();
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_USER, WM_PAINT}), {{"main", WM_USER, kPosted}, {"main", WM_PAINT, kPosted}}));
}

TEST_F(QueueTest, PeekMessageHonoursWindowAndRangeFilters) {
  const HWND a = MakeShownTopLevel("a", WS_POPUP);
  const HWND b = MakeShownTopLevel("b", WS_POPUP);
  PostMessage(a, WM_USER, 1, 0);
  PostMessage(b, WM_DDE_ACK, 2, 0);
  PostMessage(a, WM_DDE_EXECUTE, 3, 0);
  struct Case {
    HWND window;
    UINT first, last;
    WPARAM expected;  // 0: nothing
  };
  // The queue holds 1 (a), 2 (b) and 3 (a), and PM_NOREMOVE leaves it whole for each case. A range
  // of 0, 0 filters nothing. The DDE range without a window finds 2, which was posted before 3.
  const std::vector<Case> cases{
      {b, 0, 0, 2},
      {a, WM_DDE_FIRST, WM_DDE_LAST, 3},
      {0, WM_DDE_FIRST, WM_DDE_LAST, 2},
      {b, WM_USER, WM_USER, 0},
      {0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    MSG msg;
    const BOOL found = PeekMessage(&msg, c.window, c.first, c.last, PM_NOREMOVE);
    EXPECT_EQ(found != FALSE, c.expected != 0);
    if (found) {
      EXPECT_EQ(msg.wParam, c.expected);
    }
  }
  MSG msg;
  // Taking 3 from behind the others must leave 1 and 2 in their order.
  ASSERT_TRUE(PeekMessage(&msg, a, WM_DDE_FIRST, WM_DDE_LAST, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 1);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 2);
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, QuitComesAfterPostedMessagesAndEndsGetMessage) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  // Asked for before the post, yet delivered after it.
  PostQuitMessage(3);
  PostMessage(main, WM_USER, 0, 0);
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, UINT{WM_USER});
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, UINT{WM_QUIT});
  EXPECT_EQ(msg.wParam, 3);
}

TEST_F(QueueTest, QuitPassesAWindowFilterButNotARangeWithoutIt) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  PostQuitMessage(0);
  MSG msg;
  // The range shuts out WM_QUIT even though the window filter does not, and the failed peek leaves
  // it pending for the next one.
  EXPECT_FALSE(PeekMessage(&msg, main, WM_DDE_FIRST, WM_DDE_LAST, PM_NOREMOVE));
  EXPECT_TRUE(PeekMessage(&msg, main, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, UINT{WM_QUIT});
}

TEST_F(QueueTest, MessagesForADestroyedWindowAreDropped) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  PostMessage(main, WM_USER, 0, 0);
  DestroyWindow(main);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_FALSE(PostMessage(main, WM_USER, 0, 0));
  EXPECT_EQ(SendMessage(main, WM_USER, 0, 0), 0);
}

TEST_F(QueueTest, BroadcastReachesEveryTopLevelWindow) {
  MakeShownTopLevel("a", WS_POPUP);
  MakeShownTopLevel("b", WS_POPUP);
  PostMessage(HWND_BROADCAST, WM_USER, 5, 0);
  Log().Pump();
  EXPECT_EQ(Log().Messages({WM_USER}).size(), 2u);
}

}  // namespace
}  // namespace user_test
