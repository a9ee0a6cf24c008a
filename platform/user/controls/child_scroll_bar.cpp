/*
 * Gives a control a "scrollbar" child window in place of a frame scroll bar. TakeStyle has to run
 * first, since Create makes the bar only if the style was asked for. Update then places the bar,
 * shows or hides it and sets its range and position. Until the bar exists, Width is 0 and Update
 * returns at once.
 */
#include "user/controls/child_scroll_bar.h"

#include "user/controls/control_support.h"
#include "user/controls/controls.h"
#include "user/user.h"

namespace controls {

bool ChildScrollBar::TakeStyle(HWND window, DWORD createStyle) {
  wanted_ = (createStyle & WS_VSCROLL) != 0;
  if (createStyle & (WS_VSCROLL | WS_HSCROLL)) {
    SetWindowLong(window, GWL_STYLE, static_cast<LONG_PTR>(StyleOf(window) & ~(WS_VSCROLL | WS_HSCROLL)));
  }
  return wanted_;
}

void ChildScrollBar::Create(HWND window) {
  // A second call keeps the bar already made.
  if (!wanted_ || bar_ != 0) return;
  // The frame was measured with the scroll bar styles; measure it again without them.
  SetWindowPos(window, 0, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  bar_ = CreateWindow("scrollbar", "", WS_CHILD | SBS_VERT, 0, 0, 0, 0, window, 0,
                      static_cast<HINSTANCE>(GetWindowWord(window, GWW_HINSTANCE)), nullptr);
}

// Its own visibility, not IsWindowVisible: a dropped-down list lays itself out while hidden.
bool ChildScrollBar::Shown() const { return bar_ != 0 && (StyleOf(bar_) & WS_VISIBLE) != 0; }

int ChildScrollBar::Width() const { return Shown() ? GetSystemMetrics(SM_CXVSCROLL) : 0; }

void ChildScrollBar::Update(HWND window, bool shown, int maximum, int position) const {
  if (bar_ == 0) return;
  RECT client;
  GetClientRect(window, &client);
  const int width = GetSystemMetrics(SM_CXVSCROLL);
  RECT placed;
  GetWindowRect(bar_, &placed);
  POINT corner{placed.left, placed.top};
  ScreenToClient(window, &corner);
  // Moves the bar only when it is out of place. In a client area of 200 by 100 with a bar 16 wide,
  // its corner belongs at (184, 0) and its height is 100.
  if (corner.x != client.right - width || corner.y != 0 || placed.bottom - placed.top != client.bottom) {
    MoveWindow(bar_, client.right - width, 0, width, client.bottom, TRUE);
  }
  if (Shown() != shown) ShowWindow(bar_, shown ? SW_SHOWNA : SW_HIDE);
  int minimum = 0;
  int oldMaximum = 0;
  GetScrollRange(bar_, SB_CTL, &minimum, &oldMaximum);
  // The range is set before the position, so that the position is judged against the new maximum.
  if (oldMaximum != maximum) SetScrollRange(bar_, SB_CTL, 0, maximum, TRUE);
  SetScrollPos(bar_, SB_CTL, position, TRUE);
}

}  // namespace controls
