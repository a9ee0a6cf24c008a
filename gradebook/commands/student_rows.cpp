#include "gradebook/commands/student_rows.h"

#include <cstring>

#include "gradebook/document/cell_text.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/grid/grid_painting.h"
#include "gradebook/window/main_window.h"

namespace {

constexpr int LAST_STUDENT = MAX_STUDENTS - 1;

// The current student, or -1 when the current cell is in the Info or Max row.
int StudentOfCurrentCell() {
  if (EditState != NameCell && EditState != ScoreCell) return -1;
  const int student = CurrentStudent();
  return student >= 0 && student <= LAST_STUDENT ? student : -1;
}

// The student to act on, once the text being typed is committed, so that it stays with the
// student it was typed for; -1, after a beep, outside the student rows.
int StudentToShift() {
  if (StudentOfCurrentCell() < 0) {
    MessageBeep(0);
    return -1;
  }
  if (CellEdited) ActivateCell();
  return StudentOfCurrentCell();
}

bool Confirmed(LPCSTR text, LPCSTR caption) {
  return MessageBox(MainWindow, text, caption, MB_ICONQUESTION | MB_OKCANCEL) == IDOK;
}

}  // namespace

void InsertStudent() {
  const int student = StudentToShift();
  if (student < 0) return;
  if (CellTextLength(Book->students[LAST_STUDENT].name) != 0 && !Confirmed("Student #50 will be Lost!", "Insert Student"))
    return;
  DocumentChanged = TRUE;
  StudentRow* rows = Book->students;
  std::memmove(&rows[student + 1], &rows[student], sizeof(StudentRow) * (LAST_STUDENT - student));
  std::memset(&rows[student], 0, sizeof(StudentRow));
  RepaintGrid(TRUE);
}

void DeleteStudent() {
  const int student = StudentToShift();
  if (student < 0) return;
  if (!Confirmed("All Grades for Deleted Student Will Be Lost!", "Delete Student")) return;
  StudentRow* rows = Book->students;
  std::memmove(&rows[student], &rows[student + 1], sizeof(StudentRow) * (LAST_STUDENT - student));
  std::memset(&rows[LAST_STUDENT], 0, sizeof(StudentRow));
  DocumentChanged = TRUE;
  RepaintGrid(TRUE);
}
