#include "gradebook/dialogs/dialog_fields.h"

#include "gradebook/document/cell_text.h"

namespace {

// Two digits and a sign at most: every field read this way is that short.
constexpr int LONGEST_FIELD = 8;

}  // namespace

bool ReadCountField(HWND dialog, int id, int chars, int& value) {
  char text[LONGEST_FIELD + 1] = "";
  GetDlgItemText(dialog, id, text, (chars < LONGEST_FIELD ? chars : LONGEST_FIELD) + 1);
  value = CellNumber(text, sizeof text);
  if (value >= 0) return true;
  MessageBeep(0);
  const HWND field = GetDlgItem(dialog, id);
  SetFocus(field);
  SendMessage(field, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
  return false;
}
