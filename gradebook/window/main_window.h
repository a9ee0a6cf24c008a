// The main window, its six children and the window procedure that owns the document.
#pragma once

#include "gradebook/markolet_ids.h"
#include "win16.h"

extern HINSTANCE Instance;
extern HWND MainWindow;
extern HWND CornerLabel;
extern HWND FinalLabel;
extern HWND CategoryBox;
extern HWND CellEditor;
extern HWND VerticalScrollBar;
extern HWND HorizontalScrollBar;

// The grey behind the cell editor.
constexpr COLORREF EDITOR_GREY = RGB(170, 170, 170);
extern HBRUSH EditBrush;

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
