/*
 * Matches names without regard to ASCII case and writes text into bounded buffers for the script
 * lookups.
 */
#include "install/script_text.h"

LPCSTR SkipMatchingName(LPCSTR text, LPCSTR name, UINT length) {
  for (UINT i = 0; i < length; ++i) {
    if (text[i] == 0 || (text[i] | 0x20) != (name[i] | 0x20)) return nullptr;
  }
  return text + length;
}

void CopyTextSpan(LPCSTR begin, LPCSTR end, LPSTR output, UINT outputSize) {
  if (outputSize == 0) return;
  UINT count = 0;
  // With outputSize 4, "setup" is cut to "set" and the NUL.
  while (begin + count < end && count + 1 < outputSize) {
    output[count] = begin[count];
    ++count;
  }
  output[count] = 0;
}

void ClearText(LPSTR output, UINT outputSize) {
  if (outputSize > 0) output[0] = 0;
}
