/*
 * Draws the cell texts of one paint straight from Book, limited to records that meet the update
 * rectangle. An update reaching left of the task area is painted row by row, with the scores of
 * the whole columns; one reaching into the task area is painted column by column, with the
 * headers. Where both passes draw a score they use the same coordinates, so it lands on itself.
 * Both change the DC's text alignment and leave restoring it to the caller.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gradebook/document/cell_text.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/grid/grid_painting.h"
#include "gradebook/window/geometry.h"

namespace {

// Whether x is the left, centre or right of the text depends on the alignment the caller last set.
template <std::size_t N>
void DrawField(HDC dc, int x, int y, const char (&field)[N]) {
  const int length = CellTextLength(field);
  if (length != 0) TextOut(dc, x, y, field, length);
}

// The number must fit seven characters: snprintf returns the untruncated length, which TextOut
// then reads.
void DrawNumber(HDC dc, int x, int y, int number) {
  char text[8];
  const int length = std::snprintf(text, sizeof text, "%d", number);
  TextOut(dc, x, y, text, length);
}

// The first and last record whose row or column meets the span from `low` to `high` of the
// update rectangle, for records laid out from `origin` in steps of `unit`.
struct Span {
  int first;
  int last;
};

// Offsets before origin count as 0, and the ends are held to real records; if first passes last,
// the callers' loops draw nothing. With origin 62, unit 20 and firstVisible 10, a span from 105 to
// 150 gives records 10 + 43 / 20 = 12 to 10 + 88 / 20 = 14.
Span RecordsMeeting(int low, int high, int origin, int unit, int firstVisible, int records) {
  Span span;
  span.first = std::max(firstVisible + std::max(0, low - origin) / unit, 0);
  span.last = std::min(firstVisible + std::max(0, high - origin) / unit, records - 1);
  return span;
}

int ScoreRight(int visibleColumn) { return TaskAreaLeft + (visibleColumn + 1) * TaskColumnWidth - 3; }

void PaintStudentRows(HDC dc, const RECT& update) {
  const Span students = RecordsMeeting(update.top, update.bottom, StudentAreaTop, RowHeight, FirstVisibleStudent, MAX_STUDENTS);
  for (int student = students.first; student <= students.last; ++student) {
    const StudentRow& row = Book->students[student];
    const int y = (student - FirstVisibleStudent) * RowHeight + StudentAreaTop + 2;
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    DrawNumber(dc, NumberColumnWidth / 2, y, student + 1);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    DrawField(dc, NumberColumnWidth + 2, y, row.name);
    SetTextAlign(dc, TA_RIGHT | TA_TOP);
    DrawField(dc, TaskAreaLeft - 3, y, row.final);
    for (int column = 0; column < VisibleTaskColumns && FirstVisibleTask + column < MAX_TASKS; ++column)
      DrawField(dc, ScoreRight(column), y, row.scores[FirstVisibleTask + column]);
  }
}

// The Max cell marks a task whose weight factor is not exactly 1 with "*".
void DrawMax(HDC dc, int x, int y, int task) {
  char text[6];
  CopyCellText(text, Book->tasks[task].max, MAX_SIZE);
  // An empty maximum still gets its star, which needs one byte beyond MAX_SIZE in text.
  if (Book->taskWeight[task] != 1.0f) std::strcat(text, "*");
  const int length = static_cast<int>(std::strlen(text));
  if (length != 0) TextOut(dc, x, y, text, length);
}

void PaintTaskColumns(HDC dc, const RECT& update) {
  const Span tasks = RecordsMeeting(update.left, update.right, TaskAreaLeft, TaskColumnWidth, FirstVisibleTask, MAX_TASKS);
  const int headerTop = RowHeight / 5;
  for (int task = tasks.first; task <= tasks.last; ++task) {
    const int right = ScoreRight(task - FirstVisibleTask);
    const int centre = right - TaskColumnWidth / 2;
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    DrawNumber(dc, centre, headerTop, task + 1);
    DrawField(dc, centre, headerTop + RowHeight, Book->tasks[task].info);
    SetTextAlign(dc, TA_RIGHT | TA_TOP);
    DrawMax(dc, right, headerTop + 2 * RowHeight, task);
    // An update ending above the student rows needs only the headers.
    if (update.bottom <= StudentAreaTop) continue;
    // The partly visible row under the last full one is drawn too.
    for (int row = 0; row <= VisibleStudentRows && FirstVisibleStudent + row < MAX_STUDENTS; ++row)
      DrawField(dc, right, row * RowHeight + StudentAreaTop + 2, Book->students[FirstVisibleStudent + row].scores[task]);
  }
}

}  // namespace

void PaintGridCells(HDC dc, const PAINTSTRUCT& paint) {
  if (paint.rcPaint.left < TaskAreaLeft) PaintStudentRows(dc, paint.rcPaint);
  if (paint.rcPaint.right > TaskAreaLeft) PaintTaskColumns(dc, paint.rcPaint);
}
