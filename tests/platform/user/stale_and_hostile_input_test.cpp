/*
 * Passes a destroyed window's handle, a made-up procedure address, extreme sizes and numbers in
 * place of names, and checks that the calls fail with an empty result or settle on a usable one.
 */
#include "user_fixture.h"

namespace user_test {
namespace {

class HostileInputTest : public UserTest {};

TEST_F(HostileInputTest, StaleHandlesFailCleanlyEverywhere) {
  const HWND gone = MakeShownTopLevel("gone", WS_POPUP);
  DestroyWindow(gone);
  // These values are markers: the calls below that return nothing to check must leave them as they
  // are.
  RECT rect{1, 2, 3, 4};
  POINT point{5, 6};
  char text[8] = "x";
  EXPECT_FALSE(IsWindow(gone));
  EXPECT_FALSE(ShowWindow(gone, SW_SHOW));
  EXPECT_FALSE(SetWindowPos(gone, 0, 0, 0, 1, 1, 0));
  EXPECT_EQ(SetFocus(gone), nullptr);
  EXPECT_EQ(GetWindowText(gone, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(GetWindowLong(gone, GWL_WNDPROC), 0);
  EXPECT_EQ(BeginPaint(gone, nullptr), nullptr);
  EXPECT_EQ(GetDC(gone), nullptr);
  EXPECT_EQ(SetTimer(gone, 1, 10, nullptr), 0u);
  GetWindowRect(gone, &rect);
  ScreenToClient(gone, &point);
  InvalidateRect(gone, nullptr, TRUE);
  ScrollWindow(gone, 1, 1, nullptr, nullptr);
  EXPECT_EQ(rect.left, 1);
  EXPECT_EQ(point.x, 5);
}

TEST_F(HostileInputTest, PostedTimerMessageWithAForeignProcedureIsNotCalled) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  // The lParam of WM_TIMER names a procedure to call. No SetTimer call gave 0x1234, so the
  // dispatch must return 0 without jumping there.
  PostMessage(main, WM_TIMER, 1, 0x1234);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(DispatchMessage(&msg), 0);
}

TEST_F(HostileInputTest, OversizedAndNegativeWindowsAreHeldToWhatCanBeDrawn) {
  const HWND huge = MakeShownTopLevel("huge", WS_POPUP, {0, 0, 60000, 300});
  InvalidateRect(huge, nullptr, TRUE);
  Log().Pump();
  RECT rect;
  GetClientRect(huge, &rect);
  EXPECT_EQ(rect.right, 60000);
  // The right edge lies 60 to the left of the left one; the client width comes out as 0 rather
  // than negative.
  const HWND negative = Make("negative", WS_POPUP | WS_VISIBLE, {10, 10, -50, -50});
  GetClientRect(negative, &rect);
  EXPECT_EQ(rect.right, 0);
  Log().Pump();
}

TEST_F(HostileInputTest, NamesGivenAsNumbersMatchNothing) {
  MakeShownTopLevel("main", WS_POPUP);
  EXPECT_EQ(FindWindow(nullptr, MAKEINTRESOURCE(5)), nullptr);
  // Shows that the search itself works, whatever the case of the title.
  EXPECT_NE(FindWindow(kRecorderClass, "MAIN"), nullptr);
  const HWND numbered = CreateWindow(kRecorderClass, MAKEINTRESOURCE(3), WS_POPUP, 0, 0, 5, 5, 0, 0, HINSTANCE{1}, nullptr);
  EXPECT_EQ(GetWindowTextLength(numbered), 0);
}

}  // namespace
}  // namespace user_test
