/*
 * Answers WM_PAINT in layers: cell texts first, then lines and header labels if the window has
 * room for them, and last a posted click that makes the cell under the editor current again.
 * Positions come from the shared geometry values, which must be up to date before a repaint.
 */
#include "gradebook/grid/grid_painting.h"

#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"

BOOL Printing;

namespace {

void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveTo(dc, x1, y1);
  LineTo(dc, x2, y2);
}

void DrawGridLines(HDC dc) {
  const int finalLeft = NumberColumnWidth + NameColumnWidth;
  const int finalRight = finalLeft + FinalColumnWidth;
  const int headerBottom = 3 * RowHeight;
  // Starts at the final column because the category box occupies the corner to its left.
  Line(dc, finalLeft, RowHeight, GridRight, RowHeight);
  Line(dc, 0, 2 * RowHeight, GridRight, 2 * RowHeight);
  Line(dc, 0, headerBottom, GridRight, headerBottom);
  Line(dc, 0, headerBottom + 2, GridRight, headerBottom + 2);
  Line(dc, 0, GridBottom, GridRight, GridBottom);
  for (int row = 0; row < VisibleStudentRows; ++row) {
    const int y = (row + 4) * RowHeight + 2;
    Line(dc, 0, y, GridRight, y);
  }
  // Starts below the double line, so the "Name" label can span the number and name columns.
  Line(dc, NumberColumnWidth, headerBottom + 2, NumberColumnWidth, GridBottom);
  // The final column's sides run on beside the horizontal scroll bar and frame "Final" there.
  Line(dc, finalLeft, 0, finalLeft, GridBottom + HorizontalScrollBarHeight);
  Line(dc, finalRight, 0, finalRight, GridBottom + HorizontalScrollBarHeight);
  Line(dc, TaskAreaLeft, 0, TaskAreaLeft, GridBottom);
  Line(dc, GridRight, 0, GridRight, GridBottom);
  for (int column = 0; column < VisibleTaskColumns; ++column) {
    const int x = TaskAreaLeft + (column + 1) * TaskColumnWidth;
    Line(dc, x, 0, x, GridBottom);
  }
}

void Label(HDC dc, LPCSTR text, int left, int top, int right, int bottom) {
  RECT box{left, top, right, bottom};
  DrawText(dc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The final column's header cells name the header rows; the name column's third says "Name".
void DrawHeaderLabels(HDC dc) {
  const int labelLeft = NumberColumnWidth + NameColumnWidth + 2;
  Label(dc, "Name", 0, 2 * RowHeight + 1, NumberColumnWidth + NameColumnWidth, 3 * RowHeight);
  Label(dc, "Task", labelLeft, 1, TaskAreaLeft, RowHeight);
  Label(dc, "Info", labelLeft, RowHeight + 1, TaskAreaLeft, 2 * RowHeight);
  Label(dc, "Max", labelLeft, 2 * RowHeight + 1, TaskAreaLeft, 3 * RowHeight);
}

bool RoomForLinesAndLabels() { return NameColumnWidth + 4 < GridRight && 4 * RowHeight + 3 < GridBottom; }

// After any repaint (a scroll, New, Open, a resize) the cell under the editor is selected
// again, so the editor shows that cell's current text.
void ReselectCellUnderEditor(HWND window) {
  RECT editor;
  GetWindowRect(CellEditor, &editor);
  POINT corner{editor.left, editor.top};
  ScreenToClient(window, &corner);
  // Posted, so the click is handled after this paint. The 4 pixels move the point inside the cell:
  // with RowHeight 20, an editor in row 3 has its top at 65, and (69 - 3) / 20 gives row 3 again.
  // After a scroll that row holds another student, whose text is loaded once any pending edit is
  // committed to its old field.
  PostMessage(window, WM_LBUTTONDOWN, 0,
              MAKELONG(static_cast<WORD>(corner.x + 4), static_cast<WORD>(corner.y + 4)));
}

}  // namespace

LRESULT PaintGrid(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The default processing validates the update region, so WM_PAINT does not keep coming back
  // while a report prints.
  if (Printing) return DefWindowProc(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  SelectClipRgn(dc, GridClipRegion);
  // Saved after the clip region is selected, so that RestoreDC keeps the clipping but drops the
  // text alignment set by PaintGridCells, which would displace the labels.
  const int saved = SaveDC(dc);
  PaintGridCells(dc, paint);
  RestoreDC(dc, saved);
  if (RoomForLinesAndLabels()) {
    DrawGridLines(dc);
    DrawHeaderLabels(dc);
  }
  EndPaint(window, &paint);
  ReselectCellUnderEditor(window);
  return 0;
}

void RepaintGrid(BOOL erase) {
  InvalidateRect(MainWindow, nullptr, erase);
  // Sends WM_PAINT directly, so painting is finished on return, but the posted re-selection is
  // still waiting in the queue.
  UpdateWindow(MainWindow);
}
