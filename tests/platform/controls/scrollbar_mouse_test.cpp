// The scroll bar control under the mouse: what it asks its parent for, and when.
#include <gtest/gtest.h>

#include "control_test_program.h"
#include "win16.h"

namespace controls_test {
namespace {

// A vertical bar 16 x 200: arrows at 0..15 and 184..199, a 16-pixel thumb travelling 152
// pixels; with the range 0..10 at position 5 the thumb is at 92..107.
class ScrollBarProgram {
 public:
  // Unlike the list box program, this one does not forget what its set-up caused, so tests that
  // compare what was heard call Forget themselves first.
  ScrollBarProgram()
      : program_([this](HWND parent) {
          vertical_ = CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 300, 10, 16, 200,
                                   parent, 0, 0, nullptr);
          horizontal_ = CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 240, 200, 16,
                                     parent, static_cast<HMENU>(1), 0, nullptr);
          for (HWND bar : {vertical_, horizontal_}) {
            // The range comes before the position because a position is held to the current range.
            // Only the second call asks for a redraw, so the bar is drawn once with both values.
            SetScrollRange(bar, SB_CTL, 0, 10, FALSE);
            SetScrollPos(bar, SB_CTL, 5, TRUE);
          }
        }) {}

  HWND vertical() const { return vertical_; }
  HWND horizontal() const { return horizontal_; }
  ControlTestProgram& program() { return program_; }
  host::ProgramDriver& driver() { return program_.driver(); }

 private:
  HWND vertical_ = 0;
  HWND horizontal_ = 0;
  // Declared last because its construction runs the callback that stores the two handles above.
  ControlTestProgram program_;
};

// Builds an expected vertical scroll message; the position stays 0 for the codes that carry none.
Heard V(WORD code, HWND bar, int position = 0) { return Scroll(WM_VSCROLL, code, position, bar); }

TEST(ScrollBarMouse, EachPartAsksForItsScrollAndEndsWithEndScroll) {
  ScrollBarProgram program;
  // The thumb covers 92..107, so 50 lies between the first arrow and the thumb, and 150 between
  // the thumb and the last arrow. Both bars are 200 long, so the same distances serve x and y.
  const struct {
    bool vertical;
    int x, y;
    UINT message;
    WORD code;
  } cases[] = {
      {true, 8, 8, WM_VSCROLL, SB_LINEUP},     {true, 8, 190, WM_VSCROLL, SB_LINEDOWN},
      {true, 8, 50, WM_VSCROLL, SB_PAGEUP},    {true, 8, 150, WM_VSCROLL, SB_PAGEDOWN},
      {false, 8, 8, WM_HSCROLL, SB_LINELEFT},  {false, 190, 8, WM_HSCROLL, SB_LINERIGHT},
      {false, 50, 8, WM_HSCROLL, SB_PAGELEFT}, {false, 150, 8, WM_HSCROLL, SB_PAGERIGHT},
  };
  for (const auto& c : cases) {
    const HWND bar = c.vertical ? program.vertical() : program.horizontal();
    program.program().Forget();
    // The press sends the scroll code and the release sends SB_ENDSCROLL. The parent does not move
    // the thumb in answer, so every case finds it in the same place.
    program.driver().Click(bar, c.x, c.y);
    EXPECT_EQ(program.program().heard(), (std::vector<Heard>{Scroll(c.message, c.code, 0, bar),
                                                             Scroll(c.message, SB_ENDSCROLL, 0, bar)}))
        << c.x << ", " << c.y;
    // The bar must give the mouse back after each click, or later mouse input would keep going to
    // it.
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

TEST(ScrollBarMouse, AHeldArrowRepeatsAfterADelayWhileTheMouseStaysOnIt) {
  ScrollBarProgram program;
  const HWND bar = program.vertical();
  program.program().Forget();
  program.driver().MouseDown(bar, 8, 8);
  EXPECT_EQ(program.program().heard().size(), 1u);
  // 380 ms stops just short of the first repeat, and the 40 ms that follow carry the clock just
  // past it.
  program.driver().RunFor(380);
  EXPECT_EQ(program.program().heard().size(), 1u);  // the first repeat waits about 400 ms
  program.driver().RunFor(40);
  EXPECT_EQ(program.program().heard().size(), 2u);
  program.driver().RunFor(150);  // then one about every 50 ms
  // The clock is at 570 ms: the press, the repeat at about 400 and those at about 450, 500 and 550
  // make five.
  EXPECT_EQ(program.program().heard().size(), 5u);
  program.driver().MouseMove(bar, 60, 8);  // off the arrow: the repeats pause
  program.driver().RunFor(300);
  EXPECT_EQ(program.program().heard().size(), 5u);
  // Releasing away from the arrow still ends the scroll, so the parent gets SB_ENDSCROLL either
  // way.
  program.driver().MouseUp(bar, 60, 8);
  std::vector<Heard> expected(5, V(SB_LINEUP, bar));
  expected.push_back(V(SB_ENDSCROLL, bar));
  EXPECT_EQ(program.program().heard(), expected);
}

TEST(ScrollBarMouse, DraggingTheThumbTracksThenReportsTheFinalPosition) {
  ScrollBarProgram program;
  const HWND bar = program.vertical();
  program.program().Forget();
  // The thumb starts at 92, so it is held 3 pixels from its edge, and that distance is kept during
  // the drag. A mouse at 125 puts the edge at 122, which is (122 - 16) * 10 / 152, about 6.97,
  // rounded to 7.
  program.driver().MouseDown(bar, 8, 95);
  program.driver().MouseMove(bar, 8, 125);  // thumb edge at 122: position 7
  program.driver().MouseMove(bar, 8, 126);  // still 7: nothing new
  program.driver().MouseMove(bar, 8, 156);  // thumb edge at 153: position 9
  program.driver().MouseMove(bar, 8, 400);  // beyond the track: the last position
  // The release repeats the last tracked position as SB_THUMBPOSITION before SB_ENDSCROLL, so a
  // parent may act on either the tracking or the final message.
  program.driver().MouseUp(bar, 8, 400);
  EXPECT_EQ(program.program().heard(),
            (std::vector<Heard>{V(SB_THUMBTRACK, bar, 7), V(SB_THUMBTRACK, bar, 9), V(SB_THUMBTRACK, bar, 10),
                                V(SB_THUMBPOSITION, bar, 10), V(SB_ENDSCROLL, bar)}));
  // The bar leaves its position to the parent.
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 5);
}

TEST(ScrollBarMouse, AThumbDraggedFarFromTheBarGoesBackUntilTheMouseReturns) {
  ScrollBarProgram program;
  const HWND bar = program.vertical();
  program.program().Forget();
  program.driver().MouseDown(bar, 8, 95);
  // A drag tolerates some distance sideways: x = 30 is already outside the 16-pixel bar but still
  // tracks, while 200 and -200 are too far.
  program.driver().MouseMove(bar, 30, 156);   // beside the bar: position 9
  program.driver().MouseMove(bar, 200, 156);  // far beside it: back at 5
  program.driver().MouseMove(bar, 8, 125);    // on it again: position 7
  // The same place again gives the same position, and no second SB_THUMBTRACK is expected for it.
  program.driver().MouseMove(bar, 8, 125);
  program.driver().MouseMove(bar, -200, 125);
  program.driver().MouseUp(bar, -200, 125);  // released far away: the old position
  EXPECT_EQ(
      program.program().heard(),
      (std::vector<Heard>{V(SB_THUMBTRACK, bar, 9), V(SB_THUMBTRACK, bar, 5), V(SB_THUMBTRACK, bar, 7),
                          V(SB_THUMBTRACK, bar, 5), V(SB_THUMBPOSITION, bar, 5), V(SB_ENDSCROLL, bar)}));
}

TEST(ScrollBarMouse, AnEmptyRangeTakesNoClicks) {
  ScrollBarProgram program;
  const HWND bar = program.vertical();
  // Minimum equal to maximum leaves nothing to scroll. Even the arrow at 8 must then stay silent,
  // although ScrollBarGeometry still names the arrows of such a range.
  SetScrollRange(bar, SB_CTL, 3, 3, TRUE);
  program.program().Forget();
  program.driver().Click(bar, 8, 8);
  program.driver().Click(bar, 8, 100);
  EXPECT_TRUE(program.program().heard().empty());
}

TEST(ScrollBarKeys, AFocusedBarTakesTheNavigationKeys) {
  ScrollBarProgram program;
  const HWND bar = program.vertical();
  // Keys go to the window with the focus, so without this the bar would not receive them.
  SetFocus(bar);
  const struct {
    UINT key;
    WORD code;
  } cases[] = {{VK_UP, SB_LINEUP},     {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},
               {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM}};
  for (const auto& c : cases) {
    // Forgetting inside the loop also drops anything the change of focus caused before the first
    // key.
    program.program().Forget();
    program.driver().Key(c.key);
    EXPECT_EQ(program.program().heard(), (std::vector<Heard>{V(c.code, bar), V(SB_ENDSCROLL, bar)})) << c.key;
  }
}

TEST(ScrollBarFunctions, PositionsStayInTheRange) {
  ScrollBarProgram program;
  const HWND bar = program.vertical();
  // SetScrollPos returns the position it replaces, here the 5 from the set-up; the next call
  // therefore returns 8 although its own 50 is cut to 10.
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 8, TRUE), 5);
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 50, TRUE), 8);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
  // Narrowing the range to 2..4 pulls the stored position 10 down to 4.
  SetScrollRange(bar, SB_CTL, 2, 4, FALSE);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 4);
  // -1 is neither of the expected limits, so the checks below fail if GetScrollRange does not
  // write its results.
  int minimum = -1;
  int maximum = -1;
  GetScrollRange(bar, SB_CTL, &minimum, &maximum);
  EXPECT_EQ(minimum, 2);
  EXPECT_EQ(maximum, 4);
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, -7, TRUE), 4);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 2);
  // A window that is not a scroll bar control has none of this.
  EXPECT_EQ(SetScrollPos(program.program().parent(), SB_CTL, 3, TRUE), 0);
  EXPECT_EQ(GetScrollPos(program.program().parent(), SB_CTL), 0);
}

}  // namespace
}  // namespace controls_test
