// The host's mouse wheel, which the platform's programs never knew: it does what their users
// did with the scroll bar instead. From the window under the pointer up through its parents,
// the first that can scroll in the wheel's direction is scrolled, three lines a notch:
//   - a list box or a multi-line edit is sent the scroll messages itself (they scroll their own
//     text); a single-line edit, which had no scroll bar to scroll it, leaves the wheel to its
//     parent;
//   - a window with a scroll bar of its own (WS_VSCROLL, WS_HSCROLL) is sent them too;
//   - a window with a visible scroll bar control among its children, or the control itself,
//     has them sent to the control's parent with the control in lParam, as a click on its
//     arrow would;
// each turn ends with SB_ENDSCROLL, as a released arrow. The vertical wheel gives WM_VSCROLL,
// the horizontal one (or the vertical with Shift) WM_HSCROLL. A disabled window takes no wheel.
#include <strings.h>

#include "user/controls/controls.h"
#include "user/host_input.h"
#include "user/user.h"
#include "user/window_placement.h"

namespace user {
namespace {

constexpr int kLinesPerNotch = 3;

bool ClassIs(HWND window, const char* name) {
  char className[16] = {};
  return GetClassName(window, className, sizeof className) > 0 && strcasecmp(className, name) == 0;
}

bool IsScrollBarControl(HWND window, bool vertical) {
  if (!ClassIs(window, "scrollbar") || !IsWindowVisible(window)) return false;
  return ((GetWindowLong(window, GWL_STYLE) & SBS_VERT) != 0) == vertical;
}

HWND ScrollBarChild(HWND window, bool vertical) {
  for (HWND child = GetWindow(window, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsScrollBarControl(child, vertical)) return child;
  }
  return 0;
}

struct ScrollTarget {
  HWND receiver = 0;
  HWND bar = 0;  // the scroll bar control in lParam; none for a window's own bar
};

ScrollTarget TargetFrom(HWND window, bool vertical) {
  const DWORD ownBar = vertical ? WS_VSCROLL : WS_HSCROLL;
  for (HWND current = window; current != 0; current = GetParent(current)) {
    if (!IsWindowEnabled(current)) return {};
    if (ClassIs(current, "listbox")) return {current, 0};
    if (ClassIs(current, "edit") && (GetWindowLong(current, GWL_STYLE) & ES_MULTILINE)) return {current, 0};
    if (IsScrollBarControl(current, vertical)) return {GetParent(current), current};
    if (GetWindowLong(current, GWL_STYLE) & ownBar) return {current, 0};
    if (const HWND bar = ScrollBarChild(current, vertical)) return {current, bar};
    if ((GetWindowLong(current, GWL_STYLE) & WS_CHILD) == 0) break;
  }
  return {};
}

}  // namespace

void HandleWheelEvent(const host::Event& event) {
  const bool horizontal = event.wheelX != 0 || event.modifiers.shift;
  const int notches = event.wheelX != 0 ? event.wheelX : event.wheelY;
  if (notches == 0) return;
  const HWND within = event.window != 0 && IsWindow(static_cast<HWND>(event.window)) ? static_cast<HWND>(event.window) : 0;
  const ScrollTarget target = TargetFrom(WindowAt(ScreenPointOf(event), within), !horizontal);
  if (target.receiver == 0) return;
  // The wheel turned up shows what is above, as the up arrow does; turned right (a horizontal
  // wheel), what is to the right; Shift takes the vertical wheel's up as left.
  const bool towardStart = event.wheelX != 0 ? notches < 0 : notches > 0;
  const UINT message = horizontal ? WM_HSCROLL : WM_VSCROLL;
  const WORD code = towardStart ? SB_LINEUP : SB_LINEDOWN;
  const int lines = kLinesPerNotch * (notches < 0 ? -notches : notches);
  const LPARAM lParam = MAKELONG(0, target.bar);
  for (int line = 0; line < lines && IsWindow(target.receiver); ++line) {
    SendMessage(target.receiver, message, code, lParam);
  }
  if (IsWindow(target.receiver)) SendMessage(target.receiver, message, SB_ENDSCROLL, lParam);
}

}  // namespace user
