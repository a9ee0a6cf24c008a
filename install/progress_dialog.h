// The progress dialog: four status lines, the percentage bar, the F3 hint and Cancel. Every
// operation may be called at any time; with no progress dialog open it does nothing and gives 0.
#pragma once

#include "win16.h"

// Messages of the bar ("PRO"); each returns 0 and repaints the bar at once.
inline constexpr UINT PRO_SETRANGE = WM_USER;      // wParam: the count that means 100 %
inline constexpr UINT PRO_SETPOS = WM_USER + 2;    // wParam: the count done
inline constexpr UINT PRO_ADVANCE = WM_USER + 4;   // wParam: added to the count done

// The bar's colours, set when its class is set up: done black on a monochrome screen, else
// blue; the rest white.
extern COLORREF ProgressDoneColour;
extern COLORREF ProgressRestColour;

// The status-line class "stext" and the bar class "PRO" (each registered only when no previous
// instance did; the bar's colours are set in every case). FALSE when a class cannot be had.
BOOL RegisterStatusLineClass(HINSTANCE previous);
BOOL RegisterProgressBarClass(HINSTANCE previous);

// One more open: the dialog is made and shown at the first (template 0 means 400); the bar
// starts again at 0 of 100 each time. Returns the dialog, or 0 when it cannot be made.
HWND OpenProgressDialog(HWND owner, int templateNumber);
// One open less; the last destroys the dialog. Returns 1.
BOOL CloseProgressDialog();
// Formats (wvsprintf, below 200 bytes) and sets the text of control `id`, a status line.
BOOL SetProgressText(int id, LPCSTR format, ...);
BOOL SetProgressRange(UINT count);
BOOL SetProgressPosition(UINT count);
BOOL AdvanceProgress(UINT count);

BOOL PRODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT PROBARPROC(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticTextProc(HWND line, UINT message, WPARAM wParam, LPARAM lParam);
