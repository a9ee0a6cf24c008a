/*
 * Copies a string resource into the caller's buffer, cut to fit and terminated; an unknown id
 * gives an empty string.
 */
#include "kernel/strings.h"
#include "user/resources.h"

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize) {
  if (buffer == nullptr || bufferSize <= 0) return 0;
  const std::string* text = instance != 0 ? resources::FindString(id) : nullptr;
  lstrcpyn(buffer, text != nullptr ? text->c_str() : "", bufferSize);
  return lstrlen(buffer);
}
