/*
 * Checks which window has the keyboard focus after SetFocus, activation and disabling, and which
 * messages tell the windows of it. The tests build small window trees with the fixture's helpers,
 * clear the log once the tree stands, and compare what a focus change then records. The last test
 * uses a window procedure of its own, which hands the focus on while it is being given.
 */
#include "user_fixture.h"

namespace user_test {
namespace {

class FocusTest : public UserTest {};

TEST_F(FocusTest, FocusMovesWithKillFocusBeforeSetFocus) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  const HWND a = Make("a", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, main, 1);
  const HWND b = Make("b", WS_CHILD | WS_VISIBLE, {20, 0, 30, 10}, main, 2);
  // SetFocus returns the window that had the focus before; main got it when it was shown.
  EXPECT_EQ(SetFocus(a), main);
  Log().Clear();
  EXPECT_EQ(SetFocus(b), a);
  // In each message wParam names the other side: the window gaining the focus for WM_KILLFOCUS,
  // the one losing it for WM_SETFOCUS.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_KILLFOCUS, WM_SETFOCUS}),
                         {{"a", WM_KILLFOCUS, kSent, b}, {"b", WM_SETFOCUS, kSent, a}}));
  Log().Clear();
  // Setting the focus where it already is sends nothing, and a handle that is no window gives null
  // and leaves the focus alone.
  EXPECT_EQ(SetFocus(b), b);
  EXPECT_TRUE(Log().Messages().empty());
  EXPECT_EQ(SetFocus(HWND{0x7777}), nullptr);
  EXPECT_EQ(GetFocus(), b);
}

TEST_F(FocusTest, FocusInAnInactiveWindowActivatesIt) {
  const HWND first = MakeShownTopLevel("first", WS_POPUP);
  const HWND edit = Make("edit", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, first, 1);
  // Shown last, this window is the active one until the focus goes to the edit.
  MakeShownTopLevel("second", WS_POPUP);
  SetFocus(edit);
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetFocus(), edit);
}

TEST_F(FocusTest, NothingInsideADisabledWindowTakesTheFocus) {
  const HWND owner = MakeShownTopLevel("owner", WS_POPUP);
  const HWND field = Make("field", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, owner, 1);
  const HWND dialog = MakeShownTopLevel("dialog", WS_POPUP);
  const HWND button = Make("button", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, dialog, 2);
  const HWND greyed = Make("greyed", WS_CHILD | WS_VISIBLE | WS_DISABLED, {20, 0, 30, 10}, dialog, 3);
  SetFocus(button);
  EnableWindow(owner, FALSE);  // as a modal dialog keeps its owner away
  Log().Clear();
  // The field is enabled itself, so the refusal has to come from looking at the windows above it.
  EXPECT_EQ(SetFocus(field), nullptr) << "its top-level window is disabled";
  EXPECT_EQ(SetFocus(owner), nullptr);
  EXPECT_EQ(SetFocus(greyed), nullptr);
  EXPECT_EQ(GetFocus(), button);
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_TRUE(Log().Messages({WM_KILLFOCUS, WM_SETFOCUS, WM_ACTIVATE}).empty());
  EnableWindow(owner, TRUE);
  EXPECT_EQ(SetFocus(field), button);
  EXPECT_EQ(GetFocus(), field);
}

LRESULT FocusToChild(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // As the grade book's main window hands the focus on to its editor.
  if (message == WM_SETFOCUS) {
    // This SetFocus runs inside the one that sent WM_SETFOCUS, so the outer call must not claim
    // the focus back when it resumes.
    SetFocus(GetWindow(window, GW_CHILD));
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(FocusTest, WindowMayPassTheFocusOnFromItsSetFocus) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = FocusToChild;
  windowClass.lpszClassName = "Forwarding";
  ASSERT_NE(RegisterClass(&windowClass), 0);
  const HWND main = CreateWindow("Forwarding", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, 0, 0, 0, nullptr);
  // The child has to exist before main is shown, because FocusToChild looks for it as soon as main
  // gets the focus.
  const HWND editor = Make("editor", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, main, 3);
  ShowWindow(main, SW_SHOW);
  EXPECT_EQ(GetFocus(), editor);
}

}  // namespace
}  // namespace user_test
