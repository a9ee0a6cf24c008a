#include "gradebook/document/sibling_names.h"

#include <cstdio>
#include <cstring>

namespace {

// Length of `path` up to the extension of its last component (the whole length when it has none).
int BaseLength(const char* path, int length) {
  for (int at = length - 1; at >= 0; --at) {
    if (path[at] == '.') return at;
    if (path[at] == '\\' || path[at] == '/' || path[at] == ':') break;
  }
  return length;
}

bool NamesAFile(const char* path, int length) {
  if (length == 0) return false;
  const char last = path[length - 1];
  return last != '\\' && last != '/' && last != ':';
}

}  // namespace

int MakeSiblingNames(const char* path, SiblingNames& names) {
  const int length = static_cast<int>(std::strlen(path));
  if (!NamesAFile(path, length)) return 0;
  const int base = BaseLength(path, length);
  const int temporaryLength = std::snprintf(names.temporary, sizeof names.temporary, "%.*s.MK$", base, path);
  std::snprintf(names.backup, sizeof names.backup, "%.*s.MK~", base, path);
  return temporaryLength < SIBLING_NAME_SIZE;
}
