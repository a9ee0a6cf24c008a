// The installer's DDE client window, through which the Program Manager step talks.
#pragma once

#include "win16.h"

// The "ddeClass" window of the Program Manager conversation (its class registered when no
// previous instance did). FALSE when the class or the window cannot be had.
BOOL CreateDdeWindow(HINSTANCE previous);
// The window made by CreateDdeWindow, or 0.
extern HWND DdeWindow;

LRESULT DDEWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
