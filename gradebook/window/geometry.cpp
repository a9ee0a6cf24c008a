/*
 * Holds the grid's measurements in pixels and the scroll limits that follow from them.
 * SetFixedGeometry derives the cell sizes from the font and must run first, because
 * SetClientGeometry divides the client area by them. LimitScrollPositions comes last, as it needs
 * the visible counts, and it may pull the scroll position back.
 */
#include "gradebook/window/geometry.h"

#include "gradebook/document/grade_book.h"

short CharWidth;
short LineHeight;
short RowHeight;
short NumberColumnWidth;
short NameColumnWidth;
short FinalColumnWidth;
short TaskColumnWidth;
short TaskAreaLeft;
short StudentAreaTop;
short VerticalScrollBarWidth;
short HorizontalScrollBarHeight;

short GridRight;
short GridBottom;
HRGN GridClipRegion;
short VisibleTaskColumns;
short VisibleStudentRows;
short MaxFirstStudent;
short MaxFirstTask;

short FirstVisibleStudent;
short FirstVisibleTask;

void SetFixedGeometry(HDC dc) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  CharWidth = static_cast<short>(metrics.tmAveCharWidth);
  LineHeight = static_cast<short>(metrics.tmHeight + metrics.tmExternalLeading);
  // Half a line of extra space per row, rounded down: a LineHeight of 15 gives 22.
  RowHeight = static_cast<short>(LineHeight * 3 / 2);
  NumberColumnWidth = static_cast<short>(4 * CharWidth);
  NameColumnWidth = static_cast<short>(30 * CharWidth);
  FinalColumnWidth = static_cast<short>(8 * CharWidth);
  TaskColumnWidth = static_cast<short>(7 * CharWidth);
  // With a CharWidth of 8 this is 32 + 240 + 64 + 2 = 338.
  TaskAreaLeft = static_cast<short>(NumberColumnWidth + NameColumnWidth + FinalColumnWidth + 2);
  StudentAreaTop = static_cast<short>(3 * RowHeight + 3);
  VerticalScrollBarWidth = static_cast<short>(GetSystemMetrics(SM_CXVSCROLL));
  HorizontalScrollBarHeight = static_cast<short>(GetSystemMetrics(SM_CYHSCROLL));
}

namespace {

// A window too small for one row or column shows none; the count never goes negative.
short CountFitting(int length, int unit) {
  const int count = length / unit;
  return static_cast<short>(count > 0 ? count : 0);
}

// The first visible index never passes the last record, so that grid row 3 and column 3
// always show a real student and task, even in a window that shows none in full.
short LargestFirst(int records, int visible) {
  const int largest = records - (visible > 1 ? visible : 1);
  return static_cast<short>(largest > 0 ? largest : 0);
}

}  // namespace

void SetClientGeometry(int clientWidth, int clientHeight) {
  GridRight = static_cast<short>(clientWidth - VerticalScrollBarWidth);
  GridBottom = static_cast<short>(clientHeight - HorizontalScrollBarHeight);
  // The region is a GDI object owned here; without the delete, each new size would leak one.
  if (GridClipRegion) DeleteObject(GridClipRegion);
  // A region leaves out its right edge, so the + 1 keeps pixel column GridRight inside.
  GridClipRegion = CreateRectRgn(0, 0, GridRight + 1, clientHeight);

  VisibleTaskColumns = CountFitting(GridRight - TaskAreaLeft, TaskColumnWidth);
  VisibleStudentRows = CountFitting(GridBottom - StudentAreaTop, RowHeight);
}

void LimitScrollPositions() {
  MaxFirstStudent = LargestFirst(MAX_STUDENTS, VisibleStudentRows);
  // A larger window lowers the limit: with 50 records and 20 visible rows it is 30, so a first row
  // of 45 moves back to 30.
  if (FirstVisibleStudent > MaxFirstStudent) FirstVisibleStudent = MaxFirstStudent;
  MaxFirstTask = LargestFirst(MAX_TASKS, VisibleTaskColumns);
  if (FirstVisibleTask > MaxFirstTask) FirstVisibleTask = MaxFirstTask;
}
