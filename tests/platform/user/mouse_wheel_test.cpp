// The host's wheel does what the scroll bars did: what each place under the pointer receives.
#include <string>
#include <vector>

#include "user/controls/controls.h"
#include "user_fixture.h"

namespace user_test {
namespace {

class MouseWheelTest : public UserTest {
 protected:
  // A main window like the grade book's: a pane, and a vertical scroll bar control beside it;
  // and a second window with a horizontal scroll bar of its own.
  void SetUp() override {
    UserTest::SetUp();
    main_ = MakeShownTopLevel("main", WS_POPUP, {0, 0, 300, 200});
    pane_ = Make("pane", WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, main_, 1);
    bar_ = CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 280, 0, 20, 200, main_, HMENU{2},
                        HINSTANCE{1}, nullptr);
    wide_ = MakeShownTopLevel("wide", WS_POPUP | WS_HSCROLL, {400, 0, 600, 200});
    Log().Pump();
    Log().Clear();
  }

  std::vector<Received> Turn(POINT screen, int wheelX, int wheelY, bool shift = false) {
    host::Event event;
    event.kind = host::EventKind::Wheel;
    event.x = screen.x;
    event.y = screen.y;
    event.wheelX = wheelX;
    event.wheelY = wheelY;
    event.modifiers.shift = shift;
    Backend().QueueEvent(event);
    Log().Pump();
    std::vector<Received> received = Log().Messages({WM_VSCROLL, WM_HSCROLL});
    Log().Clear();
    return received;
  }

  // `lines` scroll messages of `code`, then SB_ENDSCROLL, all sent to `window`.
  static std::vector<Expect> Scrolls(const std::string& window, UINT message, WORD code, int lines, LPARAM lParam) {
    std::vector<Expect> expected(lines, Expect(window, message, kSent, WPARAM{code}, lParam));
    expected.emplace_back(window, message, kSent, WPARAM{SB_ENDSCROLL}, lParam);
    return expected;
  }

  HWND main_ = 0;
  HWND pane_ = 0;
  HWND bar_ = 0;
  HWND wide_ = 0;
};

TEST_F(MouseWheelTest, EachPlaceGetsTheScrollMessagesOfItsBar) {
  const LPARAM fromBar = MAKELONG(0, bar_);
  struct Case {
    const char* where;
    POINT screen;
    int wheelX;
    int wheelY;
    bool shift;
    std::vector<Expect> expected;
  };
  const std::vector<Case> cases{
      {"the main window, one notch down", {150, 150}, 0, -1, false, Scrolls("main", WM_VSCROLL, SB_LINEDOWN, 3, fromBar)},
      {"a pane of it, two notches up", {50, 50}, 0, 2, false, Scrolls("main", WM_VSCROLL, SB_LINEUP, 6, fromBar)},
      {"the bar itself", {290, 100}, 0, -1, false, Scrolls("main", WM_VSCROLL, SB_LINEDOWN, 3, fromBar)},
      {"the main window, horizontally: it has no such bar", {150, 150}, 1, 0, false, {}},
      {"a window's own bar, turned right", {500, 100}, 1, 0, false, Scrolls("wide", WM_HSCROLL, SB_LINEDOWN, 3, 0)},
      {"a window's own bar, Shift and up", {500, 100}, 0, 1, true, Scrolls("wide", WM_HSCROLL, SB_LINEUP, 3, 0)},
      {"a window's own horizontal bar, vertically", {500, 100}, 0, 1, false, {}},
      {"the desktop", {350, 100}, 0, -1, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SequenceIs(Turn(c.screen, c.wheelX, c.wheelY, c.shift), c.expected)) << c.where;
  }
}

TEST_F(MouseWheelTest, ADisabledWindowTakesNoWheel) {
  EnableWindow(main_, FALSE);
  EXPECT_TRUE(Turn({150, 150}, 0, -1).empty());
  EnableWindow(main_, TRUE);
  ShowWindow(bar_, SW_HIDE);
  EXPECT_TRUE(Turn({150, 150}, 0, -1).empty()) << "a hidden bar is not scrolled";
}

// A single-line edit, such as a cell editor over a grid, had no bar: the wheel scrolls the grid.
TEST_F(MouseWheelTest, ASingleLineEditLeavesTheWheelToItsParent) {
  CreateWindow("edit", "", WS_CHILD | WS_VISIBLE, 120, 0, 100, 20, main_, HMENU{3}, HINSTANCE{1}, nullptr);
  Log().Pump();
  EXPECT_TRUE(SequenceIs(Turn({150, 10}, 0, -1), Scrolls("main", WM_VSCROLL, SB_LINEDOWN, 3, MAKELONG(0, bar_))));
}

TEST_F(MouseWheelTest, AListBoxUnderThePointerScrollsItself) {
  const HWND list = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 120, 0, 100, 60, main_, HMENU{3},
                                 HINSTANCE{1}, nullptr);
  for (int item = 0; item < 30; ++item) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
  Log().Pump();
  EXPECT_TRUE(Turn({150, 20}, 0, -1).empty()) << "the main window's bar is left alone";
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 3);
  Turn({150, 20}, 0, 1);
  EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0);
}

}  // namespace
}  // namespace user_test
