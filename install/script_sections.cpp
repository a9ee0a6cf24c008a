#include "install/script_lookup.h"
#include "install/script_text.h"

namespace {

// The NUL that ends the line, or an end mark met on the way.
LPCSTR EndOfLine(LPCSTR text) {
  while (*text != 0 && *text != SCRIPT_END_MARK) ++text;
  return text;
}

LPCSTR SkipEmptyLines(LPCSTR text) {
  while (*text == 0) ++text;
  return text;
}

bool IsHeaderOf(LPCSTR line, LPCSTR name, UINT nameLength) {
  if (line[0] != '[') return false;
  LPCSTR after = SkipMatchingName(line + 1, name, nameLength);
  return after && *after == ']';
}

}  // namespace

ScriptLine FindSectionNamed(SetupScript script, LPCSTR name, UINT nameLength) {
  if (!script) script = CurrentSetupScript();
  if (!script || !name) return nullptr;
  // The packed text always ends with an end mark, so every walk below stops inside it.
  LPCSTR text = script;
  for (;;) {
    LPCSTR line = SkipEmptyLines(text);
    if (*line == SCRIPT_END_MARK) return nullptr;
    text = EndOfLine(line);
    if (*text == SCRIPT_END_MARK) return nullptr;
    if (IsHeaderOf(line, name, nameLength)) {
      // The first header of the name decides, even when its section is empty.
      LPCSTR first = SkipEmptyLines(text);
      return *first == '[' || *first == SCRIPT_END_MARK ? nullptr : first;
    }
  }
}

ScriptLine FindScriptSection(SetupScript script, LPCSTR sectionName) {
  return sectionName ? FindSectionNamed(script, sectionName, lstrlen(sectionName)) : nullptr;
}

ScriptLine NextScriptLine(ScriptLine line) {
  if (!line) return nullptr;
  while (*line != 0) ++line;
  ++line;
  return *line != 0 ? line : nullptr;
}

UINT CountScriptLines(ScriptLine line) {
  UINT count = 0;
  for (; line; line = NextScriptLine(line)) ++count;
  return count;
}
