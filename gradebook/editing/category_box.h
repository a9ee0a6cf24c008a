// The category combobox in the grid's top left corner: it shows and sets the category of the
// current task.
#pragma once

#include "gradebook/document/grade_book.h"

// Each category's position in the list, or -1 for a category without a name (not listed).
extern short CategoryListPosition[MAX_CATEGORIES];
// 1 when some category has a name (the box shows only then).
extern BOOL CategoriesNamed;
// 1 when some category carries a weight.
extern BOOL CategoryWeighting;

// Rebuilds the list from the document's categories.
void FillCategoryList();

// Selects the category of `task` in the list (no selection when it has no name).
void ShowTaskCategory(int task);

// The box's notifications to the main window; false for those left to the default processing.
bool OnCategoryBoxNotification(WORD notification);

// Ctrl+T: opens the list for the current task, when the categories carry weights.
void OpenCategoryList();

LRESULT COMBOPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The combobox's own procedure, which COMBOPROC passes messages on to.
extern WindowProc PreviousComboProc;
