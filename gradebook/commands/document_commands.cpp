#include "gradebook/commands/document_commands.h"

#include "gradebook/calculation/final_grade.h"
#include "gradebook/document/file_dialogs.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/document/grade_book_file.h"
#include "gradebook/editing/category_box.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/grid/grid_painting.h"
#include "gradebook/markolet_ids.h"
#include "gradebook/window/main_window.h"
#include "gradebook/window/title.h"

namespace {

constexpr int QUESTION_SIZE = 78;

void ForgetFile() {
  FilePath[0] = '\0';
  FileTitle[0] = '\0';
}

// A text typed into the cell of the class being replaced would otherwise be committed into
// the new class by the re-activation after the repaint.
void DropPendingEdit() { CellEdited = FALSE; }

// Save and Save As write what the teacher sees, the cell being typed included.
void CommitPendingEdit() {
  if (CellEdited) ActivateCell();
}

bool MayDiscard() { return !DocumentChanged || AskSaveChanges() != IDCANCEL; }

LRESULT WriteToFile() {
  if (!WriteGradeBookFile(Book, GRADE_BOOK_SIZE, FilePath)) {
    ShowFileMessage("Could not write file %s");
    return 0;
  }
  DocumentChanged = FALSE;
  return 1;
}

}  // namespace

int AskSaveChanges() {
  char question[QUESTION_SIZE];
  wsprintf(question, "Save current changes in %s?", FileTitle[0] ? FileTitle : "(untitled)");
  const int answer = MessageBox(MainWindow, question, "Markolet", MB_ICONQUESTION | MB_YESNOCANCEL);
  // A question that could not be shown keeps the class, as a Cancel does.
  if (answer != IDYES) return answer == IDNO ? IDNO : IDCANCEL;
  return SendMessage(MainWindow, WM_COMMAND, CMD_SAVE, 0) ? IDYES : IDCANCEL;
}

void NewClass() {
  if (!MayDiscard()) return;
  DropPendingEdit();
  ForgetFile();
  UpdateTitle();
  DocumentChanged = FALSE;
  ClearGradeBook(*Book);
  FillCategoryList();
  RepaintGrid(TRUE);
}

void LoadChosenClass() {
  DropPendingEdit();
  ClearGradeBook(*Book);
  if (!ReadGradeBookFile(Book, GRADE_BOOK_SIZE, FilePath)) {
    ShowFileMessage("Could not read file %s!");
    ForgetFile();
  }
  RepaintGrid(TRUE);
  FillCategoryList();
  RecalculateAll();
}

void OpenClass() {
  if (!MayDiscard()) return;
  if (ChooseFileToOpen(MainWindow, FilePath, FileTitle)) LoadChosenClass();
  UpdateTitle();
  DocumentChanged = FALSE;
}

LRESULT SaveClass() {
  CommitPendingEdit();
  if (!FilePath[0]) return SaveClassAs();
  return WriteToFile();
}

LRESULT SaveClassAs() {
  CommitPendingEdit();
  if (!ChooseFileToSave(MainWindow, FilePath, FileTitle)) return 0;
  UpdateTitle();
  return WriteToFile();
}
