#include "gradebook/calculation/final_grade.h"
#include "gradebook/dialogs/dialog_fields.h"
#include "gradebook/dialogs/settings_dialogs.h"
#include "gradebook/document/cell_text.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/editing/category_box.h"
#include "gradebook/markolet_ids.h"

namespace {

void FillFields(HWND dialog) {
  for (int category = 0; category < MAX_CATEGORIES; ++category) {
    const Category& record = Book->categories[category];
    const int nameField = FIRST_CATEGORY_NAME_ID + category;
    const int weightField = FIRST_CATEGORY_WEIGHT_ID + category;
    SendDlgItemMessage(dialog, nameField, EM_LIMITTEXT, CATEGORY_NAME_SIZE - 1, 0);
    SendDlgItemMessage(dialog, weightField, EM_LIMITTEXT, CATEGORY_WEIGHT_CHARS, 0);
    // A file's name may fill its field without a NUL; it shows cut at the field's end.
    char name[CATEGORY_NAME_SIZE];
    CopyCellText(name, record.name, CATEGORY_NAME_SIZE);
    SetDlgItemText(dialog, nameField, name);
    if (record.weight != 0) SetDlgItemInt(dialog, weightField, record.weight, FALSE);
  }
}

// Every weight is read before anything is stored: a weight with a minus sign is refused in
// its field, and the dialog stays open with the class untouched.
bool ReadWeights(HWND dialog, BYTE (&weights)[MAX_CATEGORIES]) {
  for (int category = 0; category < MAX_CATEGORIES; ++category) {
    int weight;
    if (!ReadCountField(dialog, FIRST_CATEGORY_WEIGHT_ID + category, CATEGORY_WEIGHT_CHARS, weight)) return false;
    weights[category] = static_cast<BYTE>(weight);
  }
  return true;
}

void TakeFieldsOver(HWND dialog, const BYTE (&weights)[MAX_CATEGORIES]) {
  for (int category = 0; category < MAX_CATEGORIES; ++category) {
    Category& record = Book->categories[category];
    GetDlgItemText(dialog, FIRST_CATEGORY_NAME_ID + category, record.name, CATEGORY_NAME_SIZE);
    record.weight = weights[category];
  }
}

void OnOk(HWND dialog) {
  BYTE weights[MAX_CATEGORIES];
  if (!ReadWeights(dialog, weights)) return;
  TakeFieldsOver(dialog, weights);
  FillCategoryList();
  RecalculateAll();
  EndDialog(dialog, 1);
  DocumentChanged = TRUE;
}

}  // namespace

BOOL CATDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: FillFields(dialog); return TRUE;
    case WM_COMMAND:
      if (wParam == CATEGORIES_OK_ID) {
        OnOk(dialog);
        return TRUE;
      }
      if (wParam == CATEGORIES_CANCEL_ID) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}
