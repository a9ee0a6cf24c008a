#include "gradebook/scrolling/scrolling.h"

#include <algorithm>

#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"

WORD PendingScrollCode;

namespace {

// How far one scroll code moves the first visible index.
int WantedChange(WORD code, short thumbPosition, int first, int largestFirst, int page) {
  switch (code) {
    case SB_LINEUP: return -1;
    case SB_LINEDOWN: return 1;
    case SB_PAGEUP: return -std::max(page, 1);
    case SB_PAGEDOWN: return std::max(page, 1);
    case SB_THUMBTRACK: return thumbPosition - first;  // the grid follows the thumb as it moves
    case SB_TOP: return -first;
    case SB_BOTTOM: return largestFirst - first;
    default: return 0;  // SB_THUMBPOSITION: releasing the thumb adds nothing
  }
}

// Moves `first` by the change the code asks for, within 0..largestFirst; the change made.
int MoveFirst(short& first, short largestFirst, WORD code, short thumbPosition, int page) {
  const int wanted = WantedChange(code, thumbPosition, first, largestFirst, page);
  const int change = std::clamp(wanted, -first, largestFirst - first);
  first = static_cast<short>(first + change);
  return change;
}

// The pixels move and the uncovered strip is painted at once; the editor, a child, stays in
// place, and the paint re-activates the cell now under it.
void ShowScrolled(HWND window, HWND scrollBar, const RECT& area, int dx, int dy, short position) {
  ScrollWindow(window, dx, dy, &area, &area);
  SetScrollPos(scrollBar, SB_CTL, position, TRUE);
  UpdateWindow(window);
}

}  // namespace

void ScrollStudents(HWND window, HWND scrollBar, WORD code, short thumbPosition) {
  const int page = (GridBottom - StudentAreaTop) / RowHeight;
  const int change = MoveFirst(FirstVisibleStudent, MaxFirstStudent, code, thumbPosition, page);
  if (change == 0) return;
  const RECT area{0, StudentAreaTop, GridRight, GridBottom};
  ShowScrolled(window, scrollBar, area, 0, -change * RowHeight, FirstVisibleStudent);
}

void ScrollTasks(HWND window, HWND scrollBar, WORD code, short thumbPosition) {
  const int change = MoveFirst(FirstVisibleTask, MaxFirstTask, code, thumbPosition, VisibleTaskColumns);
  if (change == 0) return;
  const RECT area{TaskAreaLeft, 0, GridRight, GridBottom};
  ShowScrolled(window, scrollBar, area, -change * TaskColumnWidth, 0, FirstVisibleTask);
}

void RequestGridScroll(bool horizontal, WORD code, WPARAM editorCode) {
  PendingScrollCode = code;
  SendMessage(CellEditor, horizontal ? WM_HSCROLL : WM_VSCROLL, editorCode, 0);
}
