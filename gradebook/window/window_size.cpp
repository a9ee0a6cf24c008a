#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "gradebook/window/window_lifetime.h"

namespace {

void PlaceChildren() {
  const int finalLeft = NumberColumnWidth + NameColumnWidth;
  const int studentTop = 3 * RowHeight + 3;
  MoveWindow(FinalLabel, finalLeft + 1, GridBottom + 1, FinalColumnWidth - 1, HorizontalScrollBarHeight, TRUE);
  SetWindowText(FinalLabel, "Final");
  MoveWindow(CornerLabel, 0, GridBottom + 1, finalLeft, HorizontalScrollBarHeight, TRUE);
  MoveWindow(VerticalScrollBar, GridRight + 1, studentTop, VerticalScrollBarWidth, GridBottom - (studentTop - 1), TRUE);
  MoveWindow(HorizontalScrollBar, TaskAreaLeft, GridBottom + 1, GridRight - TaskAreaLeft, HorizontalScrollBarHeight, TRUE);
}

void SetScrollBar(HWND scrollBar, short largestFirst, short first) {
  SetScrollRange(scrollBar, SB_CTL, 0, largestFirst, FALSE);
  SetScrollPos(scrollBar, SB_CTL, first, TRUE);
}

}  // namespace

void OnSize(WPARAM sizeType, int clientWidth, int clientHeight) {
  SetClientGeometry(clientWidth, clientHeight);
  PlaceChildren();
  LimitScrollPositions();
  SetScrollBar(VerticalScrollBar, MaxFirstStudent, FirstVisibleStudent);
  SetScrollBar(HorizontalScrollBar, MaxFirstTask, FirstVisibleTask);
  // A window that shrank past the current cell would leave the editor where no click can
  // reach it; the nearest visible cell becomes current instead. An icon shows no cells, and
  // the current cell is kept for when the window is restored.
  if (sizeType != SIZE_MINIMIZED && !CurrentCellInside() && CurrentCellText) {
    ForceActivation = TRUE;
    ActivateCell();
  }
}
