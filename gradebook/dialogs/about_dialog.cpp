/*
 * Stays open until IDOK arrives; any other command, IDCANCEL included, is left unhandled.
 */
#include "gradebook/dialogs/settings_dialogs.h"

BOOL ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
      if (wParam != IDOK) return FALSE;
      EndDialog(dialog, 0);
      return TRUE;
    default: return FALSE;
  }
}
