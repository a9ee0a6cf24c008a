// ORDERBOX: the order of the report, chosen before the Print dialog.
#include "gradebook/printing/grade_report.h"
#include "gradebook/printing/print_job.h"

namespace {

// The choice while the dialog is open; PrintOrder takes it on OK only.
WORD PendingOrder;

void CheckOrder(HWND dialog, WORD order) {
  PendingOrder = order;
  CheckRadioButton(dialog, SCREEN_ORDER, GRADE_ORDER, order);
}

}  // namespace

BOOL ORDERDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    CheckOrder(dialog, PrintOrder);
    SetFocus(GetDlgItem(dialog, PrintOrder));
    return FALSE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (wParam) {
    case SCREEN_ORDER:
    case ALPHABETICAL_ORDER:
    case GRADE_ORDER: CheckOrder(dialog, static_cast<WORD>(wParam)); return TRUE;
    case IDOK:
      PrintOrder = PendingOrder;
      EndDialog(dialog, 1);
      return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
  }
}
