// Scrolling the student rows and the task columns under the fixed header and name columns.
#pragma once

#include "win16.h"

// The scroll code that the keyboard relay delivers to the grid.
extern WORD PendingScrollCode;

// WM_VSCROLL and WM_HSCROLL of the main window.
void ScrollStudents(HWND window, HWND scrollBar, WORD code, short thumbPosition);
void ScrollTasks(HWND window, HWND scrollBar, WORD code, short thumbPosition);

// The keyboard's way to scroll the grid: the editor is sent a scroll message of its own, and
// its scroll notification makes the main window scroll with `code`.
void RequestGridScroll(bool horizontal, WORD code, WPARAM editorCode);
