#include "user/resources.h"
#include "user/resources_internal.h"

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize) {
  const std::string* text = instance != 0 ? resources::FindString(id) : nullptr;
  return resources::CopyToBuffer(text != nullptr ? *text : std::string_view(), buffer, bufferSize);
}
