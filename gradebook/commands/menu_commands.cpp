/*
 * Routes each command id to the code that carries it out, and guards closing the window and ending
 * the session with the same question about unsaved changes. MakeDialogProcedures must run before
 * the three dialogs that use its stored instances are opened; the weight dialog makes and frees
 * its own on each use. The returned value matters for Save: AskSaveChanges sends CMD_SAVE and
 * takes 0 as a Cancel.
 */
#include "gradebook/commands/menu_commands.h"

#include "gradebook/calculation/final_grade.h"
#include "gradebook/commands/document_commands.h"
#include "gradebook/commands/student_rows.h"
#include "gradebook/dialogs/settings_dialogs.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/editing/category_box.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/markolet_ids.h"
#include "gradebook/printing/print_job.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"

namespace {

DialogProc AboutProcedure;
DialogProc MinPercentProcedure;
DialogProc CategoriesProcedure;

void RunDialog(LPCSTR name, DialogProc procedure) { DialogBox(Instance, name, MainWindow, procedure); }

void ShowHelp(UINT command, DWORD context) { WinHelp(MainWindow, HELP_FILE, command, context); }

// Task columns start at column 3; the range check keeps the weight dialog's index inside
// taskWeight.
bool InTaskColumn() { return CurrentColumn >= 3 && CurrentTask() >= 0 && CurrentTask() < MAX_TASKS; }

// Only the Max cell of the task shows its factor, so only that cell is repainted.
void RedrawMaxCellOfCurrentTask() {
  RECT cell;
  // With column 5 current, the left edge lies two column widths past TaskAreaLeft.
  cell.left = TaskAreaLeft + (CurrentColumn - 3) * TaskColumnWidth;
  cell.top = 2 * RowHeight;
  cell.right = cell.left + TaskColumnWidth;
  cell.bottom = cell.top + RowHeight;
  InvalidateRect(MainWindow, &cell, FALSE);
}

void SetTaskWeight() {
  // An accelerator can send the command without the menu being opened, so the column is checked
  // here too.
  if (!InTaskColumn()) {
    MessageBeep(0);
    return;
  }
  const DialogProc procedure = MakeProcInstance(FACTORDLGPROC, Instance);
  const int result = DialogBox(Instance, WEIGHT_DIALOG, MainWindow, procedure);
  FreeProcInstance(procedure);
  // 0 is Cancel and -1 a dialog that could not be created; neither has stored a factor.
  if (result <= 0) return;
  DocumentChanged = TRUE;
  RedrawMaxCellOfCurrentTask();
  RecalculateAll();
}

}  // namespace

void MakeDialogProcedures(HINSTANCE instance) {
  AboutProcedure = MakeProcInstance(ABOUTDLGPROC, instance);
  MinPercentProcedure = MakeProcInstance(MINDLGPROC, instance);
  CategoriesProcedure = MakeProcInstance(CATDLGPROC, instance);
}

LRESULT OnMenuCommand(HWND window, WPARAM command, LPARAM lParam) {
  switch (command) {
    case CMD_NEW: NewClass(); return 0;
    case CMD_OPEN: OpenClass(); return 0;
    case CMD_SAVE: return SaveClass();
    case CMD_SAVE_AS: return SaveClassAs();
    case CMD_PRINT: PrintCommand(); return 0;
    case CMD_HELP_CONTENTS: ShowHelp(HELP_CONTEXT, HELP_CONTENTS_CONTEXT); return 0;
    // Goes through WM_CLOSE so that Exit asks about unsaved changes as closing does.
    case CMD_EXIT: SendMessage(window, WM_CLOSE, 0, 0); return 0;
    case CMD_HELP_SEARCH: ShowHelp(HELP_CONTEXT, HELP_SEARCH_CONTEXT); return 0;
    case CMD_HELP_ON_HELP: ShowHelp(HELP_HELPONHELP, 0); return 0;
    case CMD_CATEGORIES: RunDialog(CATEGORIES_DIALOG, CategoriesProcedure); return 0;
    case CMD_TASK_WEIGHT: SetTaskWeight(); return 0;
    case CMD_OPEN_CATEGORY_LIST: OpenCategoryList(); return 0;
    case CMD_MIN_PERCENT: RunDialog(MIN_PERCENT_DIALOG, MinPercentProcedure); return 0;
    case CMD_ABOUT: RunDialog(ABOUT_DIALOG, AboutProcedure); return 0;
    case CMD_INSERT_STUDENT: InsertStudent(); return 0;
    case CMD_DELETE_STUDENT: DeleteStudent(); return 0;
    default: return DefWindowProc(window, WM_COMMAND, command, lParam);
  }
}

void OnClose(HWND window) {
  if (DocumentChanged && AskSaveChanges() == IDCANCEL) return;
  DestroyWindow(window);
}

// Answering No lets the session end with the changes dropped.
LRESULT OnQueryEndSession() { return DocumentChanged && AskSaveChanges() == IDCANCEL ? 0 : 1; }

void OnInitMenuPopup(HMENU popup, int position, BOOL systemMenu) {
  // The system menu has a position of its own, which may equal that of the Options popup.
  if (systemMenu || position != OPTIONS_POPUP_POSITION) return;
  EnableMenuItem(popup, CMD_TASK_WEIGHT, MF_BYCOMMAND | (CurrentColumn <= 2 ? MF_GRAYED : MF_ENABLED));
}
