// The modal dialogs of the Options and Help menus. Each procedure answers TRUE for what it
// handles and FALSE for what it leaves to the dialog manager.
#pragma once

#include "win16.h"

// The names and weights of the eight categories (CatBox). Ends with 1 whether OK or Cancel;
// Escape does nothing.
BOOL CATDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The minimum percent a task counts with (MinBox). Ends with 1.
BOOL MINDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The weight factor of the current task (WeightBox). Ends with 1 when a factor was stored,
// 0 after Cancel.
BOOL FACTORDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The program's icon and version (AboutBox); only OK or Enter closes it.
BOOL ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
