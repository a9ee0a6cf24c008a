/*
 * Runs timers on the headless backend, with LetTimePass moving time on so that no test has to
 * sleep. One test follows a window's timer from SetTimer through the message queue to KillTimer;
 * the other follows a timer without a window to its callback.
 */
#include "user_fixture.h"

namespace user_test {
namespace {

class TimerTest : public UserTest {};

int callbackCalls = 0;
void TIMERCALLBACK(HWND, UINT, UINT, DWORD) { ++callbackCalls; }

TEST_F(TimerTest, TimerFiresWhenDueAndOnceForMissedPeriods) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  EXPECT_NE(SetTimer(main, 7, 100, nullptr), 0u);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
  Backend().LetTimePass(350);
  // Waiting lets the time pass; the timer was due three times over and fires once.
  ASSERT_TRUE(GetMessage(&msg, 0, WM_TIMER, WM_TIMER));
  EXPECT_EQ(msg.hwnd, main);
  EXPECT_EQ(msg.wParam, 7);
  EXPECT_FALSE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_TRUE(KillTimer(main, 7));
  EXPECT_FALSE(KillTimer(main, 7));
}

TEST_F(TimerTest, CallbackTimerIsCalledByDispatchMessage) {
  // With no window the id passed in does not name the timer; the returned one does, and KillTimer
  // needs it.
  const UINT id = SetTimer(0, 0, 10, TIMERCALLBACK);
  ASSERT_NE(id, 0u);
  Backend().LetTimePass(20);
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, UINT{WM_TIMER});
  DispatchMessage(&msg);
  EXPECT_EQ(callbackCalls, 1);
  KillTimer(0, id);
}

}  // namespace
}  // namespace user_test
