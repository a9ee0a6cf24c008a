// The cell editor: its keys, which move the current cell and scroll the grid, and its
// notifications to the main window.
#pragma once

#include "win16.h"

// The edit control's own procedure, which EDITPROC passes messages on to.
extern WindowProc PreviousEditProc;

LRESULT EDITPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The editor's notifications to the main window; false for those left to the default processing.
bool OnCellEditorNotification(WORD notification);
