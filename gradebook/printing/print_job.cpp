/*
 * Runs a print job from the command to the repaint. PrintCommand calls PrintGrades, which copies
 * the student records, sorts the book in place if the chosen order asks for it, lets PrintReport
 * print and then copies the originals back. While pages go out, GDI calls ABORTPROC, which keeps
 * messages moving so that a click on Cancel reaches PRINTDLGPROC. That sets PrintAborted, on which
 * both the page loop and ABORTPROC stop.
 */
#include "gradebook/printing/print_job.h"

#include <cstring>

#include "gradebook/document/grade_book.h"
#include "gradebook/document/grade_book_file.h"
#include "gradebook/grid/grid_painting.h"
#include "gradebook/markolet_ids.h"
#include "gradebook/printing/grade_report.h"
#include "gradebook/window/main_window.h"
#include "gradebook/window/title.h"

BOOL PrintSucceeded = TRUE;
BOOL PrintAborted;
HWND PrintCancelDialog;

namespace {

constexpr UINT STUDENT_RECORDS_SIZE = sizeof(GradeBook::students);
static_assert(STUDENT_RECORDS_SIZE == 11450);
constexpr int DOCUMENT_NAME_SIZE = 40;

// One page after another, each `copies` times in a row unless collated; false once the job
// has stopped.
bool PrintPages(HDC printer, int count, int copiesInRow) {
  int next = 0;
  while (next < count) {
    // Each copy restarts at the same student. copiesInRow must be at least 1, or next would never
    // advance.
    const int first = next;
    for (int copy = 0; copy < copiesInRow; ++copy) {
      next = PrintReportPage(printer, first);
      if (Escape(printer, NEWFRAME, 0, nullptr, nullptr) < 0) {
        PrintSucceeded = FALSE;
        return false;
      }
      if (PrintAborted) return false;
    }
  }
  return true;
}

void PrintCopies(HDC printer, int count, int copies, bool collated) {
  // Three collated copies of two pages come out as 1 2 1 2 1 2, uncollated ones as 1 1 1 2 2 2.
  for (int pass = 0; pass < (collated ? copies : 1); ++pass) {
    if (!PrintPages(printer, count, collated ? 1 : copies)) return;
  }
}

// The order dialog: 0 when the user cancelled.
bool ChooseOrder(HINSTANCE instance, HWND owner) {
  const DialogProc procedure = MakeProcInstance(&ORDERDLGPROC, instance);
  const int chosen = DialogBox(instance, ORDER_DIALOG, owner, procedure);
  FreeProcInstance(procedure);
  // A dialog that cannot be created gives -1, which counts as cancelled too.
  return chosen == 1;
}

}  // namespace

BOOL PrintGrades(HINSTANCE instance, HWND owner, LPCSTR fileTitle) {
  const int count = ReportStudentCount();
  if (count == 0) return TRUE;
  if (!ChooseOrder(instance, owner)) return TRUE;
  const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, STUDENT_RECORDS_SIZE);
  if (!copy) {
    ShowFileMessage("Memory Allocation Error Printing %s!");
    // The user has already had a message; FALSE would make PrintCommand show a second one.
    return TRUE;
  }
  void* records = GlobalLock(copy);
  std::memcpy(records, Book->students, STUDENT_RECORDS_SIZE);
  if (PrintOrder != SCREEN_ORDER) SortStudentsForReport(0, count - 1);
  PrintReport(instance, owner, fileTitle, count);
  // Runs whatever the outcome of the job, so a failed or cancelled one does not leave the book
  // sorted.
  std::memcpy(Book->students, records, STUDENT_RECORDS_SIZE);
  GlobalUnlock(copy);
  GlobalFree(copy);
  return PrintSucceeded && !PrintAborted;
}

void PrintReport(HINSTANCE instance, HWND owner, LPCSTR fileTitle, int count) {
  PRINTDLG settings{};
  settings.hwndOwner = owner;
  settings.Flags = PD_RETURNDC | PD_COLLATE | PD_NOPAGENUMS | PD_NOSELECTION;
  settings.nCopies = 1;
  // Set before the Print dialog, so that cancelling there counts as success and brings no error
  // message.
  PrintSucceeded = TRUE;
  PrintAborted = FALSE;
  if (!PrintDlg(&settings) || !settings.hDC) return;
  const HDC printer = settings.hDC;
  ReadPrinterMetrics(printer);
  // A page whose font leaves no line for a student would repeat its headers forever.
  if (LinesPerPage <= FirstStudentLine()) {
    ShowFileMessage("The printer's page is too small for one student line of %s.");
    PrintSucceeded = FALSE;
    DeleteDC(printer);
    return;
  }

  // ABORTPROC dispatches messages during the job. With the main window enabled, the user could
  // edit records that are only sorted for now, and copying the originals back would lose the edit.
  EnableWindow(MainWindow, FALSE);
  const DialogProc cancelProcedure = MakeProcInstance(&PRINTDLGPROC, instance);
  PrintCancelDialog = CreateDialog(instance, PRINT_CANCEL_DIALOG, MainWindow, cancelProcedure);
  SetDlgItemText(PrintCancelDialog, PRINT_FILE_TITLE_ID, fileTitle);
  SetReportTitle(fileTitle);
  const FARPROC abortProcedure = MakeProcInstance(reinterpret_cast<FARPROC>(&ABORTPROC), instance);
  Escape(printer, SETABORTPROC, 0, reinterpret_cast<LPCSTR>(abortProcedure), nullptr);

  char documentName[DOCUMENT_NAME_SIZE];
  GetWindowText(MainWindow, documentName, DOCUMENT_NAME_SIZE);
  if (Escape(printer, STARTDOC, lstrlen(documentName), documentName, nullptr) > 0) {
    PrintCopies(printer, count, settings.nCopies, (settings.Flags & PD_COLLATE) != 0);
    // After a negative NEWFRAME the job has already ended, so ENDDOC is left out.
    if (PrintSucceeded) Escape(printer, ENDDOC, 0, nullptr, nullptr);
  } else {
    PrintSucceeded = FALSE;
  }

  // After a cancel, PRINTDLGPROC has done all this. The main window is enabled before the dialog
  // goes, since Windows could otherwise activate another program's window.
  if (!PrintAborted) {
    EnableWindow(MainWindow, TRUE);
    DestroyWindow(PrintCancelDialog);
    PrintCancelDialog = 0;
  }
  FreeProcInstance(abortProcedure);
  FreeProcInstance(cancelProcedure);
  DeleteDC(printer);
}

void PrintCommand() {
  Printing = TRUE;
  if (!PrintGrades(Instance, MainWindow, FileTitle)) ShowFileMessage("Could not print file %s");
  Printing = FALSE;
  InvalidateRect(MainWindow, nullptr, TRUE);
  UpdateWindow(MainWindow);
}

BOOL PRINTDLGPROC(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_GRAYED);
      return TRUE;
    // Any command cancels, whatever its id, so the Esc key works like the button.
    case WM_COMMAND:
      PrintAborted = TRUE;
      EnableWindow(GetParent(dialog), TRUE);
      DestroyWindow(dialog);
      PrintCancelDialog = 0;
      return TRUE;
    default: return FALSE;
  }
}

BOOL ABORTPROC(HDC, int) {
  MSG message;
  // PeekMessage does not wait, so an empty queue hands control back to printing.
  while (!PrintAborted && PeekMessage(&message, 0, 0, 0, PM_REMOVE)) {
    if (!PrintCancelDialog || !IsDialogMessage(PrintCancelDialog, &message)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
  }
  return !PrintAborted;
}
