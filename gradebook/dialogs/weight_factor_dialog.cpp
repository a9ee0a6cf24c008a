#include <charconv>
#include <cstdio>

#include "gradebook/dialogs/settings_dialogs.h"
#include "gradebook/document/grade_book.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/markolet_ids.h"

namespace {

constexpr float LARGEST_FACTOR = 100.0f;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* at) {
  while (IsDigit(*at)) ++at;
  return at;
}

// The decimal number at the start of `text`: blanks, a sign, digits with a decimal point, an
// exponent. Anything else (no digits, a hexadecimal or "nan" and "inf" spelt out, a number
// beyond a double) reads as 0, whatever the locale.
double ReadDecimal(const char* text) {
  const char* at = text;
  while (*at == ' ' || *at == '\t') ++at;
  const bool negative = *at == '-';
  if (*at == '+' || *at == '-') ++at;
  const char* const start = at;
  at = SkipDigits(at);
  bool digits = at != start;
  if (*at == '.') {
    const char* const fraction = at + 1;
    at = SkipDigits(fraction);
    digits = digits || at != fraction;
  }
  if (!digits) return 0.0;
  if (*at == 'e' || *at == 'E') {
    const char* exponent = at + 1;
    if (*exponent == '+' || *exponent == '-') ++exponent;
    if (IsDigit(*exponent)) at = SkipDigits(exponent);
  }
  double value = 0.0;
  const std::from_chars_result read = std::from_chars(start, at, value, std::chars_format::general);
  if (read.ec != std::errc{}) return 0.0;
  return negative ? -value : value;
}

void FillFields(HWND dialog, int task) {
  SetDlgItemInt(dialog, WEIGHT_TASK_NUMBER_ID, static_cast<UINT>(task + 1), FALSE);
  SendDlgItemMessage(dialog, WEIGHT_FIELD_ID, EM_LIMITTEXT, WEIGHT_CHARS, 0);
  // Room for any float a file may hold; the factors the dialog stores show in six characters.
  char factor[48];
  std::snprintf(factor, sizeof factor, "%.2f", static_cast<double>(Book->taskWeight[task]));
  SetDlgItemText(dialog, WEIGHT_FIELD_ID, factor);
}

// A factor that is no number, not above 0 or above 100 is taken as 1.0, without a word.
void StoreFactor(HWND dialog, int task) {
  char text[WEIGHT_CHARS + 1];
  GetDlgItemText(dialog, WEIGHT_FIELD_ID, text, sizeof text);
  float factor = static_cast<float>(ReadDecimal(text));
  if (factor <= 0.0f || factor > LARGEST_FACTOR) factor = 1.0f;
  Book->taskWeight[task] = factor;
}

}  // namespace

BOOL FACTORDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  const int task = CurrentTask();
  switch (message) {
    case WM_INITDIALOG: FillFields(dialog, task); return TRUE;
    case WM_COMMAND:
      if (wParam == IDOK) {
        StoreFactor(dialog, task);
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (wParam == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}
