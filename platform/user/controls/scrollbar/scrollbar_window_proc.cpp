// The "scrollbar" class and the scroll bar functions for it (SB_CTL).
//
// The control only reports what the user asks for: it never moves its own thumb, the parent
// does that with SetScrollPos when it has scrolled. Held arrow buttons and page areas repeat,
// first after kFirstRepeatMs and then every kRepeatMs, while the mouse stays on them.
#include <algorithm>

#include "gdi/gdi.h"
#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/controls.h"
#include "user/controls/instance_table.h"
#include "user/controls/scrollbar/scrollbar_geometry.h"
#include "user/controls/scrollbar/scrollbar_look.h"
#include "user/user.h"
#include "user/user_state.h"

namespace controls {

namespace {

constexpr UINT kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 50;

// A press lasts from OnButtonDown to EndPress, and `held` tells the other handlers whether one is
// running and of which kind. The fields for dragging have a meaning only while `held` is Thumb.
struct ScrollBarState {
  ScrollRange range;                   // a new control's range is empty: 0 to 0
  ScrollPart held = ScrollPart::None;  // the part the mouse button went down on
  bool overHeld = false;               // the mouse is still on that part
  // The last mouse point in client coordinates, kept because the timer has to test it again
  // without a mouse message.
  POINT mouse{};
  bool firstRepeat = true;
  int grabOffset = 0;   // thumb drag: from the thumb's leading edge to the mouse
  int thumbOffset = 0;  // thumb drag: where the thumb is drawn
  // The position last reported in a drag; it keeps TrackThumb from repeating itself and is the
  // final position on release.
  int trackPosition = 0;
};

InstanceTable<ScrollBarState>& ScrollBars() { return user::User().scrollBars.Get<InstanceTable<ScrollBarState>>(); }

bool IsVertical(HWND window) { return (StyleOf(window) & SBS_VERT) != 0; }

int Along(HWND window, POINT point) { return IsVertical(window) ? point.y : point.x; }

// Built anew for each use, so a resized control needs no update. A client rectangle starts at 0,
// 0, so its right and bottom are its width and height.
ScrollBarGeometry GeometryOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  const bool vertical = IsVertical(window);
  return ScrollBarGeometry(vertical ? client.bottom : client.right, vertical ? client.right : client.bottom);
}

// SendMessage returns only after the parent has handled the report, and the parent may call
// SetScrollPos meanwhile. Callers therefore bring the state up to date first. The position travels
// in the low word of lParam and the control in the high word, so a position keeps only 16 bits:
// 70000 arrives as 4464.
void Report(HWND window, WORD code, int position = 0) {
  const HWND parent = GetParent(window);
  if (parent == 0) return;
  SendMessage(parent, IsVertical(window) ? WM_VSCROLL : WM_HSCROLL, code,
              MAKELONG(static_cast<WORD>(position), window));
}

WORD CodeOf(ScrollPart part) {
  switch (part) {
    case ScrollPart::LineUp: return SB_LINEUP;
    case ScrollPart::LineDown: return SB_LINEDOWN;
    case ScrollPart::PageUp: return SB_PAGEUP;
    // Stands for PageDown alone, since the callers sort out None and Thumb before they ask.
    default: return SB_PAGEDOWN;
  }
}

bool Active(HWND window, const ScrollBarState& state) {
  return IsWindowEnabled(window) && !state.range.Empty();
}

LRESULT OnPaint(HWND window, const ScrollBarState& state) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  ScrollBarLook look;
  look.vertical = IsVertical(window);
  look.enabled = IsWindowEnabled(window) != FALSE;
  look.range = state.range;
  // While the thumb is dragged it follows the mouse, not range.position, so a SetScrollPos from
  // the parent does not make it jump.
  if (state.held == ScrollPart::Thumb) {
    look.thumbOffset = state.thumbOffset;
  } else if (state.overHeld) {
    look.pressed = state.held;
  }
  PaintScrollBar(window, dc, look);
  EndPaint(window, &paint);
  return 0;
}

// Whether the mouse is still on the part that was pressed; a page area ends at the thumb,
// which moves towards the mouse as the parent scrolls.
bool OnHeldPart(HWND window, const ScrollBarState& state) {
  RECT client;
  GetClientRect(window, &client);
  // PartAt looks only along the bar, so leaving it sideways has to be caught here.
  if (!PtInRect(&client, state.mouse)) return false;
  return GeometryOf(window).PartAt(state.range, Along(window, state.mouse)) == state.held;
}

void StartThumbDrag(HWND window, ScrollBarState& state, int offset) {
  const ScrollBarGeometry geometry = GeometryOf(window);
  state.thumbOffset = geometry.ThumbOffset(state.range);
  // Keeps the thumb from jumping to the mouse: with the thumb at 42 and a press at 47 the grab is
  // 5, and a mouse at 60 later puts the thumb at 55.
  state.grabOffset = offset - state.thumbOffset;
  state.trackPosition = state.range.position;
}

LRESULT OnButtonDown(HWND window, ScrollBarState& state, LPARAM lParam) {
  // A press that comes while another is still held is ignored, so it cannot replace the part being
  // tracked.
  if (!Active(window, state) || state.held != ScrollPart::None) return 0;
  // The focus moves before `held` is set, so messages sent by the change find no press to cancel.
  if (StyleOf(window) & WS_TABSTOP) SetFocus(window);
  state.mouse = PointOf(lParam);
  const int offset = Along(window, state.mouse);
  state.held = GeometryOf(window).PartAt(state.range, offset);
  if (state.held == ScrollPart::None) return 0;
  // With the capture, moves and the release arrive even when the mouse has left the control.
  SetCapture(window);
  state.overHeld = true;
  if (state.held == ScrollPart::Thumb) {
    StartThumbDrag(window, state, offset);
    RedrawNow(window);
    return 0;
  }
  RedrawNow(window);
  state.firstRepeat = true;
  // Started before the report, so that if the parent's handler ends the press, EndPress also stops
  // this timer.
  SetTimer(window, kRepeatTimer, kFirstRepeatMs, nullptr);
  Report(window, CodeOf(state.held));
  return 0;
}

// A thumb dragged far away from the bar goes back where it was, and comes along again when the
// mouse returns: "far" is more than twice the bar's thickness to either side of it.
bool DraggedAway(HWND window, POINT mouse) {
  RECT client;
  GetClientRect(window, &client);
  const bool vertical = IsVertical(window);
  const int across = vertical ? mouse.x : mouse.y;
  const int thickness = vertical ? client.right : client.bottom;
  // For a thickness of 16 the thumb follows from 32 pixels before the bar up to 47, which is 32
  // beyond its last pixel at 15.
  return across < -2 * thickness || across >= 3 * thickness;
}

void TrackThumb(HWND window, ScrollBarState& state) {
  const ScrollBarGeometry geometry = GeometryOf(window);
  const int thumb = DraggedAway(window, state.mouse)
                        ? geometry.ThumbOffset(state.range)
                        : geometry.ClampThumbOffset(Along(window, state.mouse) - state.grabOffset);
  // Redrawing and reporting are decided apart: over a small range such as 0 to 3 the thumb moves
  // many pixels before the position changes.
  if (thumb != state.thumbOffset) {
    state.thumbOffset = thumb;
    RedrawNow(window);
  }
  const int position = geometry.PositionAt(state.range, thumb);
  if (position != state.trackPosition) {
    state.trackPosition = position;
    Report(window, SB_THUMBTRACK, position);
  }
}

LRESULT OnMouseMove(HWND window, ScrollBarState& state, LPARAM lParam) {
  if (state.held == ScrollPart::None) return 0;
  state.mouse = PointOf(lParam);
  if (state.held == ScrollPart::Thumb) {
    TrackThumb(window, state);
    return 0;
  }
  const bool over = OnHeldPart(window, state);
  // Moves only switch the pressed look on and off; the scrolling itself is repeated by the timer.
  if (over != state.overHeld) {
    state.overHeld = over;
    RedrawNow(window);
  }
  return 0;
}

LRESULT OnTimer(HWND window, ScrollBarState& state, WPARAM id) {
  if (id != kRepeatTimer) return 0;
  // A tick left over after the press has ended, or during a drag, stops the timer instead of
  // scrolling.
  if (state.held == ScrollPart::None || state.held == ScrollPart::Thumb) {
    KillTimer(window, kRepeatTimer);
    return 0;
  }
  if (state.firstRepeat) {
    state.firstRepeat = false;
    // Setting the same timer id again replaces the long first delay. Counted from the press,
    // reports are due at 0, 400, 450 and 500 ms, and so on.
    SetTimer(window, kRepeatTimer, kRepeatMs, nullptr);
  }
  // Tested again on each tick, because the parent's scrolling can bring the thumb under a mouse
  // that rests, and then no mouse move comes.
  state.overHeld = OnHeldPart(window, state);
  if (state.overHeld) Report(window, CodeOf(state.held));
  return 0;
}

// Ends whatever the held mouse button was doing; `release` is false when the capture was
// taken away, and then a dragged thumb reports no final position.
void EndPress(HWND window, ScrollBarState& state, bool release) {
  const ScrollPart held = state.held;
  if (held == ScrollPart::None) return;
  // Cleared before anything is released or sent, so a nested or second call returns at once and
  // SB_ENDSCROLL goes out once for each press.
  state.held = ScrollPart::None;
  state.overHeld = false;
  KillTimer(window, kRepeatTimer);
  // Another window may hold the capture by now, and it must not lose it here.
  if (GetCapture() == window) ReleaseCapture();
  // With `held` cleared the thumb is drawn from range.position again; after a drag it stays at the
  // new place only if the parent sets that position.
  RedrawNow(window);
  if (held == ScrollPart::Thumb && release) Report(window, SB_THUMBPOSITION, state.trackPosition);
  Report(window, SB_ENDSCROLL);
}

LRESULT OnButtonUp(HWND window, ScrollBarState& state, LPARAM lParam) {
  state.mouse = PointOf(lParam);
  EndPress(window, state, true);
  return 0;
}

LRESULT OnCancel(HWND window, ScrollBarState& state) {
  EndPress(window, state, false);
  return 0;
}

// Both pairs of arrow keys work whichever way the bar lies. A key held down repeats through its
// own WM_KEYDOWN messages, without the timer.
LRESULT OnKeyDown(HWND window, const ScrollBarState& state, WPARAM key) {
  if (!Active(window, state)) return 0;
  switch (key) {
    case VK_UP:
    case VK_LEFT: Report(window, SB_LINEUP); break;
    case VK_DOWN:
    case VK_RIGHT: Report(window, SB_LINEDOWN); break;
    case VK_PRIOR: Report(window, SB_PAGEUP); break;
    case VK_NEXT: Report(window, SB_PAGEDOWN); break;
    case VK_HOME: Report(window, SB_TOP); break;
    case VK_END: Report(window, SB_BOTTOM); break;
    default: break;
  }
  return 0;
}

// Closes a scroll by keyboard with SB_ENDSCROLL, as EndPress does for the mouse.
LRESULT OnKeyUp(HWND window, const ScrollBarState& state, WPARAM key) {
  if (!Active(window, state)) return 0;
  switch (key) {
    case VK_UP:
    case VK_LEFT:
    case VK_DOWN:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: Report(window, SB_ENDSCROLL); break;
    default: break;
  }
  return 0;
}

// Gives null for a bar other than SB_CTL, and the public functions then return zeros or do
// nothing. The shared pointer keeps the state alive while its caller redraws.
std::shared_ptr<ScrollBarState> ControlState(HWND window, int bar) {
  return bar == SB_CTL ? ScrollBars().Find(window) : nullptr;
}

LRESULT HandleMessage(HWND window, ScrollBarState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: return OnPaint(window, state);
    // Claims the background as erased, since painting covers the bar from end to end; erasing
    // first would only flicker.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    // The second of two quick clicks can come as a double click and has to scroll like the first.
    case WM_LBUTTONDBLCLK: return OnButtonDown(window, state, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(window, state, lParam);
    case WM_LBUTTONUP: return OnButtonUp(window, state, lParam);
    case WM_TIMER: return OnTimer(window, state, wParam);
    case WM_CANCELMODE:
    case WM_KILLFOCUS: return OnCancel(window, state);
    case WM_KEYDOWN: return OnKeyDown(window, state, wParam);
    case WM_KEYUP: return OnKeyUp(window, state, wParam);
    case WM_ENABLE:
      // Disabling the control in the middle of a press ends it, which also stops the repeat timer.
      if (!wParam) OnCancel(window, state);
      RedrawNow(window);
      return 0;
    case WM_SIZE: InvalidateRect(window, nullptr, FALSE); return 0;
    default: break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

LRESULT ScrollBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ScrollBars().Dispatch(window, message, wParam, lParam, HandleMessage);
}

}  // namespace controls

// Returns the position before the call. A position outside the range is clamped, so 130 in 0 to
// 100 becomes 100. Nothing is reported to the parent, so it can call this from its own scroll
// handler without starting a loop.
int SetScrollPos(HWND window, int bar, int position, BOOL redraw) {
  const auto state = controls::ControlState(window, bar);
  if (!state) return 0;
  controls::ScrollRange& range = state->range;
  const int previous = range.position;
  range.position = range.Empty() ? range.minimum : std::clamp(position, range.minimum, range.maximum);
  if (redraw && range.position != previous) controls::RedrawNow(window);
  return previous;
}

int GetScrollPos(HWND window, int bar) {
  const auto state = controls::ControlState(window, bar);
  return state ? state->range.position : 0;
}

void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) {
  const auto state = controls::ControlState(window, bar);
  if (!state) return;
  controls::ScrollRange& range = state->range;
  range.minimum = minimum;
  // A maximum below the minimum makes the range empty, 10 and 5 giving 10 to 10, and keeps the
  // bounds in the order std::clamp requires.
  range.maximum = std::max(minimum, maximum);
  // A position left outside the new range moves to its nearer end: 80 becomes 50 in 0 to 50.
  range.position = std::clamp(range.position, range.minimum, range.maximum);
  if (redraw) controls::RedrawNow(window);
}

void GetScrollRange(HWND window, int bar, int* minimum, int* maximum) {
  const auto state = controls::ControlState(window, bar);
  // Either pointer may be null when the caller wants only the other bound.
  if (minimum != nullptr) *minimum = state ? state->range.minimum : 0;
  if (maximum != nullptr) *maximum = state ? state->range.maximum : 0;
}
