// The print job around the grade report: the record copy, the Print dialog, the cancel dialog
// PRINTDLGBOX, the abort procedure, pages and copies through the printer escapes, and the
// order dialog ORDERBOX offered before the Print dialog.
#pragma once

#include "win16.h"

extern BOOL PrintSucceeded;
extern BOOL PrintAborted;
extern HWND PrintCancelDialog;

// The body of the Print command: 0 when the job failed or was cancelled, else 1.
BOOL PrintGrades(HINSTANCE instance, HWND owner, LPCSTR fileTitle);

// The job itself; its outcome is left in PrintSucceeded and PrintAborted.
void PrintReport(HINSTANCE instance, HWND owner, LPCSTR fileTitle, int count);

// The Print command as the menu gives it: the grid suspended, the job, its message, the repaint.
void PrintCommand();

BOOL PRINTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ABORTPROC(HDC printer, int error);
BOOL ORDERDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
