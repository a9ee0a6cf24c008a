/*
 * Builds a combo box's edit control and puts ComboEditProc in front of EditWindowProc, so that
 * keys meant for the list reach the combo box while all else stays with the edit control.
 */
#include "user/controls/combobox/edit_field.h"

#include "user/controls/control_procs.h"
#include "user/controls/controls.h"
#include "user/user.h"

namespace controls {

namespace {

bool KeyForTheList(HWND combo, WPARAM key) {
  switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_F4: return true;
    case VK_RETURN:
    case VK_ESCAPE: return SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    default: return false;
  }
}

LRESULT ComboEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND combo = GetParent(edit);
  // With Alt held, the arrows arrive as WM_SYSKEYDOWN and need this second test.
  const bool forCombo = (message == WM_KEYDOWN && KeyForTheList(combo, wParam)) ||
                        (message == WM_SYSKEYDOWN && (wParam == VK_UP || wParam == VK_DOWN));
  if (forCombo) return SendMessage(combo, message, wParam, lParam);
  const LRESULT result = EditWindowProc(edit, message, wParam, lParam);
  // While the list is down, Enter and Escape are the list's and not the dialog's.
  if (message == WM_GETDLGCODE && SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0))
    return result | DLGC_WANTMESSAGE;
  return result;
}

}  // namespace

HWND CreateComboEdit(HWND combo, DWORD comboStyle, HINSTANCE instance) {
  const DWORD style = WS_CHILD | WS_VISIBLE | ((comboStyle & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0);
  // Created with no size, so it shows nothing until it is moved and sized.
  const HWND edit =
      CreateWindow("edit", "", style, 0, 0, 0, 0, combo, static_cast<HMENU>(kComboEditId), instance, nullptr);
  // Messages sent during CreateWindow still reach the class's procedure, not ComboEditProc.
  if (edit != 0) SetWindowLong(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&ComboEditProc));
  return edit;
}

}  // namespace controls
