#include "gradebook/editing/hit_test.h"

#include "gradebook/document/grade_book.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"

namespace {

bool Between(int low, int value, int high) { return low < value && value < high; }

bool InStudentRows(int y) { return Between(StudentAreaTop, y, StudentAreaTop + VisibleStudentRows * RowHeight); }

bool InTaskColumns(int x) {
  return Between(NumberColumnWidth + NameColumnWidth + FinalColumnWidth, x,
                 TaskAreaLeft + VisibleTaskColumns * TaskColumnWidth);
}

// The three pixels of the double line under the Max row belong to no cell.
bool InHeaderRows(int y) { return Between(RowHeight, y, 3 * RowHeight); }

bool RealStudentRow(int row) {
  const int student = row + FirstVisibleStudent - 3;
  return student >= 0 && student < MAX_STUDENTS;
}

bool RealTaskColumn(int column) {
  const int task = column + FirstVisibleTask - 3;
  return task >= 0 && task < MAX_TASKS;
}

void Select(int column, int row, BYTE state) {
  CurrentColumn = static_cast<short>(column);
  CurrentRow = static_cast<short>(row);
  EditState = state;
  ForceActivation = TRUE;
  ActivateCell();
}

// Columns and rows come from the pixel position: the student rows start 3 pixels lower than
// whole rows would, and the task columns at TaskAreaLeft.
int StudentRowAt(int y) { return (y - 3) / RowHeight; }
int TaskColumnAt(int x) { return (x - TaskAreaLeft) / TaskColumnWidth + 3; }

}  // namespace

void OnGridClick(int x, int y) {
  if (Between(NumberColumnWidth, x, NumberColumnWidth + NameColumnWidth) && InStudentRows(y) &&
      RealStudentRow(StudentRowAt(y)))
    Select(1, StudentRowAt(y), NameCell);
  if (InTaskColumns(x) && InHeaderRows(y) && RealTaskColumn(TaskColumnAt(x))) {
    const int row = y / RowHeight;
    Select(TaskColumnAt(x), row, row == 1 ? InfoCell : MaxCell);
  }
  if (InTaskColumns(x) && InStudentRows(y) && RealTaskColumn(TaskColumnAt(x)) && RealStudentRow(StudentRowAt(y)))
    Select(TaskColumnAt(x), StudentRowAt(y), ScoreCell);
}
