// The calls that reach a dialog's controls by id.
#include <cctype>
#include <cstdio>
#include <limits>

#include "user/controls/controls.h"
#include "user/dialogs/dialog_state.h"
#include "user/dialogs/dialog_units.h"
#include "user/dialogs/dialogs.h"
#include "user/user.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// A missing control answers 0, just like a control that answers 0 itself, so IsDlgButtonChecked
// reports an absent button as unchecked.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND control = GetDlgItem(dialog, id);
  return control != 0 ? SendMessage(control, message, wParam, lParam) : 0;
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
  if (const HWND control = GetDlgItem(dialog, id)) SetWindowText(control, text);
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferSize) {
  const HWND control = GetDlgItem(dialog, id);
  if (control == 0) {
    // The buffer is still terminated, so the caller reads an empty string and not leftover bytes.
    if (buffer != nullptr && bufferSize > 0) buffer[0] = '\0';
    return 0;
  }
  return GetWindowText(control, buffer, bufferSize);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  char text[8];
  if (isSigned) {
    // Only the low 16 bits count for a signed value: 65535 is written as -1.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<std::int16_t>(value)));
  } else {
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
  }
  SetDlgItemText(dialog, id, text);
}

// Accepts blanks, a minus sign if signed, digits and blanks again. Anything else, such as an empty
// text, "+5" or "12x", returns 0 with *translated left FALSE, which tells failure from a real 0.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  if (translated != nullptr) *translated = FALSE;
  char text[64];
  if (GetDlgItem(dialog, id) == 0) return 0;
  GetDlgItemText(dialog, id, text, sizeof text);
  const char* at = text;
  while (IsBlank(*at)) ++at;
  const bool negative = isSigned && *at == '-';
  if (negative) ++at;
  if (!std::isdigit(static_cast<unsigned char>(*at))) return 0;
  long value = 0;
  // The limits are those of 16-bit integers; the negative side reaches one further, so -32768 is
  // accepted and 32768 is not.
  const long limit = isSigned ? (negative ? 32768L : 32767L) : 65535L;
  for (; std::isdigit(static_cast<unsigned char>(*at)); ++at) {
    value = value * 10 + (*at - '0');
    // Checked after each digit, so a long row of digits cannot overflow the long. For "65536"
    // unsigned, 6553 * 10 + 6 passes 65535 and the text is refused.
    if (value > limit) return 0;
  }
  while (IsBlank(*at)) ++at;
  if (*at != '\0') return 0;
  if (translated != nullptr) *translated = TRUE;
  return static_cast<UINT>(negative ? -value : value);
}

void CheckDlgButton(HWND dialog, int id, UINT check) { SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0); }

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

// Clears every other button in the range; a checkId outside it leaves them all unchecked.
void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id) CheckDlgButton(dialog, id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

void MapDialogRect(HWND dialog, RECT* rect) {
  const dialogs::DialogRecord* record = dialogs::FindDialog(dialog);
  if (record == nullptr || rect == nullptr) return;
  // Horizontal units are quarters of the base width, vertical ones eighths of the base height:
  // with a base of 8 by 16, 40 across becomes 80 pixels and 14 down becomes 28.
  const SIZE base = record->baseUnits;
  *rect = RECT{rect->left * base.cx / 4, rect->top * base.cy / 8, rect->right * base.cx / 4, rect->bottom * base.cy / 8};
}

// Measured with no dialog font given; the width is in the low word, the height in the high word.
LONG GetDialogBaseUnits() {
  const SIZE base = dialogs::BaseUnitsOf(0);
  return static_cast<LONG>(MAKELONG(static_cast<WORD>(base.cx), static_cast<WORD>(base.cy)));
}
