/*
 * Feeds events into the headless backend as a host would and checks the Win16 messages, states and
 * pointer that come of them. Mouse queues an event and pumps at once, while Key only queues, so
 * that a test can line up several keys or read them one by one. The window procedures record what
 * they receive, and the tests compare that log with tables after clearing what creation left in
 * it.
 */
#include "user/resources.h"
#include "user_fixture.h"

namespace user_test {
namespace {

class InputTest : public UserTest {
 protected:
  // The position is in screen coordinates, and the button is the one that arrives as the left
  // button's messages.
  void Mouse(host::EventKind kind, POINT screen, int clicks = 1) {
    host::Event event;
    event.kind = kind;
    event.x = screen.x;
    event.y = screen.y;
    event.button = 1;
    event.clicks = clicks;
    Backend().QueueEvent(event);
    Log().Pump();
  }
  // Does not pump: the caller does, or takes the messages out itself with PeekMessage.
  void Key(host::EventKind kind, UINT vk, std::string text = {}, host::Modifiers modifiers = {}) {
    host::Event event;
    event.kind = kind;
    event.vk = vk;
    event.text = std::move(text);
    event.modifiers = modifiers;
    Backend().QueueEvent(event);
  }
  POINT Screen(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
  }
};

TEST_F(InputTest, ClickInAChildOfTheActiveWindow) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {100, 100, 300, 300});
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {10, 20, 60, 50}, main, 1);
  // Pumped and then cleared, so that only the click's messages are compared.
  Log().Pump();
  Log().Clear();
  Mouse(host::EventKind::MouseDown, Screen(child, 5, 6));
  // WM_MOUSEACTIVATE is asked for but not in the table: main is already active, so none may come.
  // WM_SETCURSOR goes to the child and then to its parent. Its lParam joins the hit code and the
  // mouse message, while that of the click holds client coordinates.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_NCHITTEST, WM_MOUSEACTIVATE, WM_SETCURSOR, WM_LBUTTONDOWN}),
                         {{"child", WM_NCHITTEST},
                          {"child", WM_SETCURSOR, kSent, child, MAKELONG(HTCLIENT, WM_LBUTTONDOWN)},
                          {"main", WM_SETCURSOR},
                          {"child", WM_LBUTTONDOWN, kPosted, MK_LBUTTON, MAKELONG(5, 6)}}));
}

TEST_F(InputTest, ClickInAnInactiveWindowActivatesItFirst) {
  const HWND first = MakeShownTopLevel("first", WS_POPUP, {0, 0, 100, 100});
  MakeShownTopLevel("second", WS_POPUP, {200, 0, 300, 100});
  Mouse(host::EventKind::MouseDown, POINT{50, 50});
  // The order matters: the window is asked first, then the old one is deactivated before the new
  // one is activated, and the click itself comes last, through the queue.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}),
                         {{"first", WM_MOUSEACTIVATE, kSent, first, MAKELONG(HTCLIENT, WM_LBUTTONDOWN)},
                          {"second", WM_ACTIVATE, kSent, WA_INACTIVE},
                          {"first", WM_ACTIVATE, kSent, WA_CLICKACTIVE},
                          {"first", WM_LBUTTONDOWN, kPosted}}));
  EXPECT_EQ(GetActiveWindow(), first);
}

TEST_F(InputTest, CaptureTakesTheMouseWhereverItIs) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {100, 100, 300, 300});
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {10, 10, 60, 60}, main, 1);
  SetCapture(child);
  Log().Clear();
  Mouse(host::EventKind::MouseUp, POINT{50, 40});
  // The child's client area starts at 100 + 10 = 110 both ways, so the point 50, 40 is at -60, -70
  // for it. The masks keep each negative number within its 16-bit half of lParam.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_LBUTTONUP}), {{"child", WM_LBUTTONUP, kPosted, 0, MAKELONG(-60 & 0xFFFF, -70 & 0xFFFF)}}));
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, DisabledChildGivesTheClickToItsParentAndDisabledOwnerBeeps) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 200, 200});
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE | WS_DISABLED, {10, 10, 60, 60}, main, 1);
  Log().Pump();
  Log().Clear();
  Mouse(host::EventKind::MouseDown, Screen(child, 5, 5));
  // Main gets the point in its own coordinates: the child lies at 10, 10 and the click at 5, 5
  // within it, which makes 15, 15.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_LBUTTONDOWN}), {{"main", WM_LBUTTONDOWN, kPosted, MK_LBUTTON, MAKELONG(15, 15)}}));
  // With the top-level window itself disabled nothing takes the click: not even a hit test is
  // sent, only a beep is heard.
  EnableWindow(main, FALSE);
  Log().Clear();
  Mouse(host::EventKind::MouseDown, POINT{100, 100});
  EXPECT_TRUE(Log().Messages({WM_LBUTTONDOWN, WM_NCHITTEST}).empty());
  EXPECT_EQ(Backend().BeepCount(), 1);
}

TEST_F(InputTest, DoubleClickNeedsTheClassStyleInTheClientArea) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 200, 200});
  Mouse(host::EventKind::MouseDown, POINT{10, 10}, 2);
  EXPECT_EQ(Log().Messages({WM_LBUTTONDOWN}).size(), 1u);
  // The same double click was a plain WM_LBUTTONDOWN before; the style in the class is what turns
  // it into WM_LBUTTONDBLCLK.
  SetClassWord(main, GCW_STYLE, CS_DBLCLKS);
  Mouse(host::EventKind::MouseDown, POINT{10, 10}, 2);
  EXPECT_EQ(Log().Messages({WM_LBUTTONDBLCLK}).size(), 1u);
}

TEST_F(InputTest, KeysGoToTheFocusAndTranslateToCharactersBeforeTheKeyUp) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  const HWND edit = Make("edit", WS_CHILD | WS_VISIBLE, {0, 0, 50, 20}, main, 3);
  SetFocus(edit);
  Log().Clear();
  // Both events are queued before the pump, so the character has to slip in ahead of a key-up that
  // is already waiting.
  Key(host::EventKind::KeyDown, 'A', "a");
  Key(host::EventKind::KeyUp, 'A');
  Log().Pump();
  // The low word of lParam is the repeat count, 1. The key-up adds bit 30, the key was down
  // before, and bit 31, it is being released, which gives 0xC0000001.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_KEYDOWN, WM_CHAR, WM_KEYUP}),
                         {{"edit", WM_KEYDOWN, kPosted, 'A', 1},
                          {"edit", WM_CHAR, kPosted, 'a'},
                          {"edit", WM_KEYUP, kPosted, 'A', static_cast<LPARAM>(0xC0000001u)}}));
}

TEST_F(InputTest, TranslationTable) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  struct Case {
    UINT vk;
    std::string text;
    host::Modifiers modifiers;
    UINT message;
    WPARAM character;
  };
  // Ctrl gives the letter's place in the alphabet, 23 for W, with or without text from the host.
  // Other text comes as UTF-8 and becomes one Windows-1252 byte: C3 A9 turns into E9, the euro
  // sign's three bytes into 80. Without text the key and Shift decide, so Shift+2 is '@'. Alt
  // makes it WM_SYSCHAR.
  const std::vector<Case> cases{
      {'W', "", {.ctrl = true}, WM_CHAR, 23},
      {'T', "t", {.ctrl = true}, WM_CHAR, 20},
      {VK_RETURN, "", {}, WM_CHAR, 13},
      {'E', "\xC3\xA9", {}, WM_CHAR, 0xE9},  // é typed by the host's layout
      {'4', "\xE2\x82\xAC", {}, WM_CHAR, 0x80},  // the euro sign
      {'2', "", {.shift = true}, WM_CHAR, '@'},
      {'X', "x", {.alt = true}, WM_SYSCHAR, 'x'},
  };
  for (const Case& c : cases) {
    Log().Clear();
    Key(host::EventKind::KeyDown, c.vk, c.text, c.modifiers);
    Log().Pump();
    const auto chars = Log().Messages({WM_CHAR, WM_SYSCHAR});
    ASSERT_EQ(chars.size(), 1u) << c.vk;
    EXPECT_EQ(chars[0].message, c.message) << c.vk;
    EXPECT_EQ(chars[0].wParam, c.character) << c.vk;
    // Releases the key, so that it is not still down in the next round.
    Key(host::EventKind::KeyUp, c.vk, "", c.modifiers);
    Log().Pump();
  }
  (void)main;
}

TEST_F(InputTest, KeyStateIsThatOfTheMessageBeingHandled) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  (void)main;
  // Both events are waiting before either is read. Shift must still count as down at the first
  // message, although the second event already comes without it.
  Key(host::EventKind::KeyDown, VK_TAB, "\t", {.shift = true});
  Key(host::EventKind::KeyUp, VK_TAB, "", {});
  MSG msg;
  // Messages are taken one at a time, because the key state moves on with each one removed. A
  // negative state has its high bit set: the key is down.
  ASSERT_TRUE(PeekMessage(&msg, 0, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_LT(GetKeyState(VK_TAB), 0);
  ASSERT_TRUE(PeekMessage(&msg, 0, WM_KEYUP, WM_KEYUP, PM_REMOVE));
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(InputTest, HostCloseButtonBecomesSysCommandCloseAndDestroys) {
  const HWND main = MakeShownTopLevel("main");
  host::Event close;
  close.kind = host::EventKind::Close;
  close.window = static_cast<host::HostWindowId>(main);
  Backend().QueueEvent(close);
  Log().Pump();
  // Only the first step is posted. The default processing then turns SC_CLOSE into WM_CLOSE, and
  // that into the destruction of the window.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
                         {{"main", WM_SYSCOMMAND, kPosted, SC_CLOSE}, {"main", WM_CLOSE}, {"main", WM_DESTROY}}));
  EXPECT_FALSE(IsWindow(main));
}

TEST_F(InputTest, HostResizeBecomesWmSize) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 200, 100});
  host::Event resize;
  resize.kind = host::EventKind::Resize;
  resize.window = static_cast<host::HostWindowId>(main);
  resize.width = 320;
  resize.height = 240;
  Backend().QueueEvent(resize);
  Log().Pump();
  // WM_SIZE carries the client size. It equals the 320 by 240 of the event because a plain popup
  // has no frame to subtract.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_SIZE}), {{"main", WM_SIZE, kSent, SIZE_RESTORED, MAKELONG(320, 240)}}));
}

TEST_F(InputTest, TheCursorSetIsTheHostsPointer) {
  SetCursor(LoadCursor(0, IDC_WAIT));
  // The backend sees the number of the system cursor: 32514 is IDC_WAIT and 32512 is IDC_ARROW.
  EXPECT_EQ(Backend().Pointer(), 32514);
  const HCURSOR wait = SetCursor(LoadCursor(0, IDC_ARROW));
  // SetCursor returns the cursor it replaces. The comparison also needs LoadCursor to give the
  // same handle each time it is asked for the same system cursor.
  EXPECT_EQ(wait, LoadCursor(0, IDC_WAIT));
  EXPECT_EQ(Backend().Pointer(), 32512);
  SetCursor(0);
  EXPECT_EQ(Backend().Pointer(), 0) << "no cursor hides the pointer";
}

}  // namespace
}  // namespace user_test
