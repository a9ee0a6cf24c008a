#include "gradebook/editing/current_cell.h"

#include <algorithm>

#include "gradebook/calculation/final_grade.h"
#include "gradebook/document/cell_text.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/editing/category_box.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"

short CurrentColumn = 3;
short CurrentRow = 3;
BYTE EditState = ScoreCell;
char* CurrentCellText;
int CurrentCellSize;
BOOL CellEdited;
BOOL ForceActivation;

short PreviousRow = 3;
short PreviousColumn = 3;
short PreviousTaskIndex;
short PreviousStudent;
BYTE PreviousState = NoCell;

namespace {

constexpr int FIRST_TASK_COLUMN = 3;
constexpr int FIRST_STUDENT_ROW = 3;

// The last grid column and row that show a real task and student whole; asked only while the
// grid shows at least one of them.
int LastRealColumn() {
  return std::min(VisibleTaskColumns + 2, MAX_TASKS - 1 - FirstVisibleTask + FIRST_TASK_COLUMN);
}

int LastRealRow() {
  return std::min(VisibleStudentRows + 2, MAX_STUDENTS - 1 - FirstVisibleStudent + FIRST_STUDENT_ROW);
}

// Whether the grid shows the cells of a kind whole, so that the editor can lie over one
// without covering a partly shown column or row, a scroll bar or the frame.
bool KindShown(BYTE kind) {
  const bool studentRows = VisibleStudentRows > 0;
  const bool taskColumns = VisibleTaskColumns > 0;
  switch (kind) {
    case NameCell: return studentRows && NumberColumnWidth + NameColumnWidth <= GridRight;
    case ScoreCell: return studentRows && taskColumns;
    default: return taskColumns && 3 * RowHeight <= GridBottom;
  }
}

bool Take(short column, short row, BYTE kind) {
  if (!KindShown(kind)) return false;
  CurrentColumn = column;
  CurrentRow = row;
  EditState = kind;
  return true;
}

// In a window too narrow or too short for the current cell's kind, the nearest kind it shows
// takes its place: a score gives way to the name in its row or else to its task's maximum, a
// name to the first task's maximum, an info or max cell to the first name. False when the
// window shows no cell at all.
bool TakeShownKind() {
  if (KindShown(EditState)) return true;
  switch (EditState) {
    case ScoreCell: return Take(1, CurrentRow, NameCell) || Take(CurrentColumn, 2, MaxCell);
    case NameCell: return Take(3, 2, MaxCell);
    default: return Take(1, 3, NameCell);
  }
}

// Without a cell to show, the editor leaves the grid, empty and read-only, so that nothing typed
// or pasted meanwhile reaches the document; it comes back with the next cell shown.
bool EditorAway;

void PutEditorAway() {
  EditorAway = true;
  SendMessage(CellEditor, EM_SETREADONLY, TRUE, 0);
  SetWindowText(CellEditor, "");
  ShowWindow(CellEditor, SW_HIDE);
}

void BringEditorBack() {
  if (!EditorAway) return;
  EditorAway = false;
  SendMessage(CellEditor, EM_SETREADONLY, FALSE, 0);
  ShowWindow(CellEditor, SW_SHOWNA);
}

// Keys like Shift+Right or a shrunk window can name a cell past the visible grid or the last
// record; the nearest real cell is taken instead.
short HeldColumn() {
  if (EditState == NameCell) return CurrentColumn;
  return static_cast<short>(std::clamp<int>(CurrentColumn, FIRST_TASK_COLUMN, LastRealColumn()));
}

// Names and scores stay in the student rows; info and max cells are always real rows.
short HeldRow() {
  if (EditState != NameCell && EditState != ScoreCell) return CurrentRow;
  return static_cast<short>(std::clamp<int>(CurrentRow, FIRST_STUDENT_ROW, LastRealRow()));
}

void SetEditorHeight() {
  RECT editor;
  GetWindowRect(CellEditor, &editor);
  SetWindowPos(CellEditor, 0, 0, 0, editor.right - editor.left, LineHeight, SWP_NOMOVE | SWP_NOZORDER);
}

bool CrossesHeaderBoundary() {
  return (PreviousRow == 2 && CurrentRow == 3) || (PreviousRow == 3 && CurrentRow == 2);
}

void PlaceEditor() {
  const int x = CurrentColumn == 1 ? NumberColumnWidth + 2 : TaskAreaLeft + (CurrentColumn - 3) * TaskColumnWidth + 1;
  const int y = CurrentRow * RowHeight + (CurrentRow < FIRST_STUDENT_ROW ? 3 : 5);
  const int width = (EditState == NameCell ? NameColumnWidth : TaskColumnWidth) - 3;
  MoveWindow(CellEditor, x, y, width, LineHeight, TRUE);
}

struct CellField {
  char* text;
  int size;
};

CellField FieldOfCurrentCell(int student, int task) {
  switch (EditState) {
    case NameCell: return {Book->students[student].name, NAME_SIZE};
    case InfoCell: return {Book->tasks[task].info, INFO_SIZE};
    case MaxCell: return {Book->tasks[task].max, MAX_SIZE};
    default: return {Book->students[student].scores[task], SCORE_SIZE};
  }
}

void LoadEditor() {
  char text[NAME_SIZE];
  CopyCellText(text, CurrentCellText, CurrentCellSize);
  SetWindowText(CellEditor, text);
  SendMessage(CellEditor, EM_LIMITTEXT, static_cast<WPARAM>(CurrentCellSize - 1), 0);
  // Opening the category list commits the edited cell, and the repaint of its grades
  // re-selects the cell; the focus stays with the open list until the teacher closes it.
  if (!SendMessage(CategoryBox, CB_GETDROPPEDSTATE, 0, 0)) SetFocus(CellEditor);
}

}  // namespace

void CommitCellText() {
  if (!CellEdited) return;
  CellEdited = FALSE;
  DocumentChanged = TRUE;
  GetWindowText(CellEditor, CurrentCellText, CurrentCellSize);
  // The field belongs to the cell of the last activation, which a scroll does not change, so
  // that cell's grades are the ones to follow; a name or info text changes no grade.
  if (PreviousState == ScoreCell) CalculateFinalGrade(PreviousStudent);
  if (PreviousState == MaxCell) RecalculateAll();
}

int CurrentStudent() { return CurrentRow + FirstVisibleStudent - 3; }
int CurrentTask() { return CurrentColumn + FirstVisibleTask - 3; }

bool CurrentCellInside() {
  return !EditorAway && KindShown(EditState) && HeldColumn() == CurrentColumn && HeldRow() == CurrentRow;
}

int ActivateCell() {
  SetEditorHeight();
  CommitCellText();
  if (!ForceActivation && CrossesHeaderBoundary()) {
    CurrentRow = PreviousRow;
    return 0;
  }
  ForceActivation = FALSE;
  if (!TakeShownKind()) {
    PutEditorAway();
    return 0;
  }
  CurrentColumn = HeldColumn();
  CurrentRow = HeldRow();
  const int task = CurrentTask();
  const int student = CurrentStudent();
  PlaceEditor();
  BringEditorBack();
  if (CurrentRow == 1) EditState = InfoCell;
  if (CurrentRow == 2) EditState = MaxCell;

  const CellField field = FieldOfCurrentCell(student, task);
  CurrentCellText = field.text;
  CurrentCellSize = field.size;
  // Posted so that the selection is made after the focus has moved to the editor, which
  // would otherwise set its own.
  if (EditState != NameCell) PostMessage(CellEditor, EM_SETSEL, 0, MAKELONG(0, 5));
  LoadEditor();

  if (EditState != NameCell && task != PreviousTaskIndex) ShowTaskCategory(task);
  if (EditState == NameCell) {
    SendMessage(CategoryBox, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EnableWindow(CategoryBox, FALSE);
  } else {
    EnableWindow(CategoryBox, TRUE);
  }

  PreviousColumn = CurrentColumn;
  PreviousRow = CurrentRow;
  PreviousTaskIndex = static_cast<short>(task);
  PreviousStudent = static_cast<short>(student);
  PreviousState = EditState;
  return 1;
}
