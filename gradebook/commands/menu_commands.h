// The main window's menu and accelerator commands, closing the window and the end of the
// session.
#pragma once

#include "win16.h"

// Makes the procedure instances of the dialogs that live as long as the program.
void MakeDialogProcedures(HINSTANCE instance);

// WM_COMMAND without a control handle. Save answers 1 when the class was written.
LRESULT OnMenuCommand(HWND window, WPARAM command, LPARAM lParam);

// WM_CLOSE: the window goes unless the class has changes whose save the teacher cancels.
void OnClose(HWND window);

// WM_QUERYENDSESSION: 0 keeps the session (and the program) going.
LRESULT OnQueryEndSession();

// WM_INITMENUPOPUP: the Task Weight item is gray while the current cell is a name.
void OnInitMenuPopup(HMENU popup, int position, BOOL systemMenu);
