// Painting the grid: lines, header labels and the cell texts, straight from the document.
#pragma once

#include "win16.h"

// Suspends grid painting while a report prints.
extern BOOL Printing;

// WM_PAINT of the main window.
LRESULT PaintGrid(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Invalidates the whole client area (erasing it when `erase`) and paints it at once.
void RepaintGrid(BOOL erase);

// Draws the texts of the cells that meet the paint's update rectangle.
void PaintGridCells(HDC dc, const PAINTSTRUCT& paint);
