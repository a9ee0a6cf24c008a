#include "install/script_text.h"
#include "install/setup_script.h"

namespace {

// Where field 1 begins: after the key's '=' when the text's first separator is an '=' outside
// quotes, else at the text's start. Null when field 0 is asked of a text without a key.
LPCSTR FieldsStart(LPCSTR text, int field) {
  LPCSTR first = text;
  bool oddQuotes = false;
  for (; *first && !IsFieldSeparator(*first); ++first) {
    if (*first == '"') oddQuotes = !oddQuotes;
  }
  bool keyed = *first == '=';
  if (field == 0) return keyed ? text : nullptr;
  return keyed && !oddQuotes ? first + 1 : text;
}

}  // namespace

BOOL GetScriptField(LPCSTR text, int field, LPSTR output, UINT outputSize) {
  if (!text || !output || outputSize == 0) return FALSE;
  if (field < 0) {
    ClearText(output, outputSize);
    return FALSE;
  }
  LPCSTR c = FieldsStart(text, field);
  if (!c) return FALSE;

  // The quote state carries from field to field; only separators outside quotes count.
  bool quoted = false;
  for (int separators = field - 1; separators > 0; ++c) {
    if (*c == 0) {
      ClearText(output, outputSize);
      return FALSE;
    }
    if (*c == '"') quoted = !quoted;
    else if (!quoted && IsFieldSeparator(*c)) --separators;
  }

  while (IsBlankOrLineEnd(*c)) ++c;
  UINT length = 0;
  for (; *c && (quoted || !IsFieldSeparator(*c)); ++c) {
    if (*c == '"') quoted = !quoted;
    else if (length + 1 < outputSize) output[length++] = *c;
  }
  while (length > 0 && IsValueTrim(output[length - 1])) --length;
  output[length] = 0;
  return TRUE;
}

DWORD ParseScriptNumber(LPCSTR text) {
  DWORD number = 0;
  for (; text && *text >= '0' && *text <= '9'; ++text) number = number * 10 + (*text - '0');
  return number;
}
