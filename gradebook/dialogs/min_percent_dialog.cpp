#include "gradebook/calculation/final_grade.h"
#include "gradebook/dialogs/dialog_fields.h"
#include "gradebook/dialogs/settings_dialogs.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/markolet_ids.h"

namespace {

// A minus sign would store a percent the calculation reads as a huge floor; it is refused in
// the field instead.
void OnOk(HWND dialog) {
  int percent;
  if (!ReadCountField(dialog, MIN_PERCENT_FIELD_ID, MIN_PERCENT_CHARS, percent)) return;
  Book->minPercent = static_cast<WORD>(percent);
  DocumentChanged = TRUE;
  RecalculateAll();
  EndDialog(dialog, 1);
}

}  // namespace

BOOL MINDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessage(dialog, MIN_PERCENT_FIELD_ID, EM_LIMITTEXT, MIN_PERCENT_CHARS, 0);
      SetDlgItemInt(dialog, MIN_PERCENT_FIELD_ID, Book->minPercent, FALSE);
      return TRUE;
    case WM_COMMAND:
      if (wParam == IDOK) {
        OnOk(dialog);
        return TRUE;
      }
      if (wParam == IDCANCEL) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}
