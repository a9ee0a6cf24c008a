// The main window, its six children and the window procedure that owns the document.
#pragma once

#include "win16.h"

// Child window ids.
constexpr int VERTICAL_SCROLL_BAR_ID = 0;
constexpr int HORIZONTAL_SCROLL_BAR_ID = 1;
constexpr int CATEGORY_BOX_ID = 2;
constexpr int CELL_EDITOR_ID = 3;
constexpr int CORNER_LABEL_ID = 4;
constexpr int FINAL_LABEL_ID = 5;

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
