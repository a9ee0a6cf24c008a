#include "install/script_lookup.h"
#include "install/script_text.h"

namespace {

bool HasUnquotedSeparator(LPCSTR text) {
  bool quoted = false;
  for (; *text; ++text) {
    if (*text == '"') quoted = !quoted;
    else if (!quoted && IsFieldSeparator(*text)) return true;
  }
  return false;
}

// A value that holds fields is handed on whole, quotes and all, for GetScriptField to split;
// a plain value loses its surrounding blanks and quotes.
void CopyValue(LPCSTR value, LPSTR output, UINT outputSize) {
  LPCSTR end = value + lstrlen(value);
  if (!HasUnquotedSeparator(value)) {
    while (IsValueTrim(*value)) ++value;
    while (end > value && IsValueTrim(end[-1])) --end;
  }
  CopyTextSpan(value, end, output, outputSize);
}

}  // namespace

LPCSTR FindScriptValue(SetupScript script, LPCSTR sectionName, UINT nameLength, LPCSTR key) {
  if (!key || !*key) return nullptr;
  UINT keyLength = lstrlen(key);
  for (ScriptLine line = FindSectionNamed(script, sectionName, nameLength); line;
       line = NextScriptLine(line)) {
    LPCSTR after = SkipMatchingName(line, key, keyLength);
    if (!after) continue;
    while (IsBlankOrLineEnd(*after)) ++after;
    if (*after == '=') return after + 1;
  }
  return nullptr;
}

BOOL GetScriptValue(SetupScript script, LPCSTR sectionName, LPCSTR key, LPSTR output,
                    UINT outputSize) {
  if (!output) return FALSE;
  LPCSTR value =
      sectionName ? FindScriptValue(script, sectionName, lstrlen(sectionName), key) : nullptr;
  if (!value) {
    ClearText(output, outputSize);
    return FALSE;
  }
  CopyValue(value, output, outputSize);
  return TRUE;
}

BOOL ResolveScriptReference(LPCSTR reference, LPSTR output, UINT outputSize) {
  if (!output) return FALSE;
  // The reference is split by length rather than in place, so it is only ever written when it
  // is the output itself, and only after the lookup has read it.
  LPCSTR dot = nullptr;
  for (LPCSTR c = reference; c && *c; ++c) {
    if (*c == '.') dot = c;
  }
  LPCSTR value = dot ? FindScriptValue(nullptr, reference, static_cast<UINT>(dot - reference), dot + 1)
                     : nullptr;
  if (!value) {
    ClearText(output, outputSize);
    return FALSE;
  }
  CopyValue(value, output, outputSize);
  return TRUE;
}
