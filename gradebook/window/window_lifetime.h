// The main window's creation, sizing, focus, colours and destruction.
#pragma once

#include "win16.h"

// WM_CREATE; -1 when the document cannot be allocated (the window is then not made).
LRESULT OnCreate(HWND window, const CREATESTRUCT& creation);
void OnSize(WPARAM sizeType, int clientWidth, int clientHeight);
LRESULT OnControlColor(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void OnDestroy();
