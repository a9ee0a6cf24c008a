#include "gradebook/editing/category_box.h"

#include "gradebook/calculation/final_grade.h"
#include "gradebook/document/cell_text.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"

short CategoryListPosition[MAX_CATEGORIES];
BOOL CategoriesNamed;
BOOL CategoryWeighting;
WindowProc PreviousComboProc;

namespace {

// The category whose list entry is `position`; an unknown position (no selection) is category 0.
int CategoryAtPosition(LRESULT position) {
  if (position < 0) return 0;
  for (int category = 0; category < MAX_CATEGORIES; ++category)
    if (CategoryListPosition[category] == position) return category;
  return 0;
}

void StoreChosenCategory() {
  const LRESULT position = SendMessage(CategoryBox, CB_GETCURSEL, 0, 0);
  // The task whose category the box shows is the one of the last activation.
  Book->taskCategory[PreviousTaskIndex] = static_cast<BYTE>(CategoryAtPosition(position));
  DocumentChanged = TRUE;
}

}  // namespace

void ShowTaskCategory(int task) {
  const int category = TaskCategoryOf(*Book, task);
  SendMessage(CategoryBox, CB_SETCURSEL, static_cast<WPARAM>(CategoryListPosition[category]), 0);
}

void FillCategoryList() {
  SendMessage(CategoryBox, CB_RESETCONTENT, 0, 0);
  short listed = 0;
  CategoriesNamed = FALSE;
  CategoryWeighting = FALSE;
  for (int category = 0; category < MAX_CATEGORIES; ++category) {
    const Category& record = Book->categories[category];
    if (CellTextLength(record.name) != 0) {
      char name[CATEGORY_NAME_SIZE];
      CopyCellText(name, record.name, CATEGORY_NAME_SIZE);
      SendMessage(CategoryBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
      CategoryListPosition[category] = listed++;
      CategoriesNamed = TRUE;
    } else {
      CategoryListPosition[category] = -1;
    }
    if (record.weight != 0) CategoryWeighting = TRUE;
  }
  // The height is that of the dropped-down list.
  MoveWindow(CategoryBox, 0, 0, 18 * CharWidth, LineHeight * (listed + 2), CategoriesNamed);
  if (EditState != NameCell && CategoriesNamed) ShowTaskCategory(CurrentTask());
  ShowWindow(CategoryBox, CategoriesNamed ? SW_SHOW : SW_HIDE);
}

bool OnCategoryBoxNotification(WORD notification) {
  if (notification == CBN_SELCHANGE && EditState != NameCell) {
    StoreChosenCategory();
    return true;
  }
  // Grades follow the chosen categories once the teacher leaves the box.
  if (notification == CBN_KILLFOCUS) {
    RecalculateAll();
    return true;
  }
  return false;
}

void OpenCategoryList() {
  if (EditState == NameCell || !CategoryWeighting) return;
  SetFocus(CategoryBox);
  SendMessage(CategoryBox, CB_SHOWDROPDOWN, TRUE, 0);
}

LRESULT COMBOPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    // Enter confirms the shown category and returns to the grid.
    SendMessage(MainWindow, WM_COMMAND, CATEGORY_BOX_ID, MAKELONG(CategoryBox, CBN_SELCHANGE));
    SetFocus(MainWindow);
  }
  return CallWindowProc(PreviousComboProc, window, message, wParam, lParam);
}
