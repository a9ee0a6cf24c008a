// The edit control scrolled on request: the parent's scroll messages, its own scroll bar's
// and EM_LINESCROLL.
#include <algorithm>
#include <limits>

#include "user/controls/controls.h"
#include "user/controls/edit/edit_handlers.h"
#include "user/controls/edit/user_changes.h"
#include "user/user.h"

namespace controls::edit {

namespace {

void ScrollLines(HWND window, EditState& state, long lines) {
  const MeasuredEdit measured(window, state);
  const long last = static_cast<long>(measured.layout().LineCount()) - 1;
  state.scroll.topLine =
      static_cast<std::size_t>(std::clamp(static_cast<long>(state.scroll.topLine) + lines, 0L, last));
}

void ScrollPixels(HWND window, EditState& state, int pixels) {
  const MeasuredEdit measured(window, state);
  state.scroll.x = std::clamp(state.scroll.x + pixels, 0, measured.layout().WidestLine());
}

}  // namespace

// The parent hears of the request first, as it is told before the text moves.
LRESULT OnScrollRequest(HWND window, EditState& state, UINT message, WPARAM code, LPARAM lParam) {
  const bool vertical = message == WM_VSCROLL;
  NotifyParent(window, vertical ? EN_VSCROLL : EN_HSCROLL);
  // The parent may destroy the control while it handles the notification, so the handle is tested
  // again before anything is measured.
  if (!IsWindow(window)) return 0;
  const MeasuredEdit measured(window, state);
  const EditLayout& layout = measured.layout();
  // Vertical amounts are counted in lines and horizontal ones in pixels, here and in `line`,
  // `current` and `delta`.
  const long page = vertical ? static_cast<long>(layout.VisibleLines())
                             : std::max(1, static_cast<int>(layout.Format().right - layout.Format().left));
  const long line = vertical ? 1 : layout.AverageCharWidth();
  const long current = vertical ? static_cast<long>(state.scroll.topLine) : state.scroll.x;
  long delta = 0;
  switch (code) {
    case SB_LINEUP: delta = -line; break;
    case SB_LINEDOWN: delta = line; break;
    case SB_PAGEUP: delta = -page; break;
    case SB_PAGEDOWN: delta = page; break;
    case SB_TOP: delta = -current; break;
    // A step of 32767 in either unit; the clamp in ScrollLines or ScrollPixels cuts back whatever
    // overshoots the end.
    case SB_BOTTOM: delta = std::numeric_limits<short>::max(); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: delta = static_cast<short>(LOWORD(lParam)) - current; break;
    // Other codes, SB_ENDSCROLL among them, move nothing and so skip the redraw.
    default: return 0;
  }
  if (vertical) {
    ScrollLines(window, state, delta);
  } else {
    ScrollPixels(window, state, static_cast<int>(delta));
  }
  Redraw(window, state);
  PlaceCaret(window, state);
  return 0;
}

// EM_LINESCROLL: lParam holds the lines to scroll down and the characters to scroll right.
LRESULT OnLineScroll(HWND window, EditState& state, LPARAM lParam) {
  if (!IsMultiline(window)) return FALSE;
  // Both halves of lParam are signed 16-bit counts; without the casts to short, a scroll up by one
  // line would read as 65535 lines down.
  ScrollLines(window, state, static_cast<short>(LOWORD(lParam)));
  const int characters = static_cast<short>(HIWORD(lParam));
  {
    // Characters become pixels by the average width, so in a proportional font the distance is
    // approximate. The block ends this measurement and its DC before the redraw.
    const MeasuredEdit measured(window, state);
    ScrollPixels(window, state, characters * measured.layout().AverageCharWidth());
  }
  Redraw(window, state);
  PlaceCaret(window, state);
  return TRUE;
}

}  // namespace controls::edit
