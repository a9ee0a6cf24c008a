#include "install/path_routines.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

void AppendPath(LPSTR base, LPCSTR part, UINT baseSize) {
  if (part[0] != 0 && part[1] == ':') part += 2;
  while (part[0] == '.' && IsSeparator(part[1])) part += 2;
  if (part[0] == 0 || (part[0] == '.' && part[1] == 0)) return;

  UINT length = lstrlen(base);
  if (length > 0 && !IsSeparator(base[length - 1]) && base[length - 1] != ':' &&
      length + 1 < baseSize) {
    base[length++] = '\\';
  }
  if (length < baseSize) lstrcpyn(base + length, part, static_cast<int>(baseSize - length));
}

// Looked for from the end back: the name is short, and what comes before it need not be read.
LPSTR FileNamePart(LPCSTR path) {
  LPCSTR name = path + lstrlen(path);
  while (name > path && !IsSeparator(name[-1]) && name[-1] != ':') --name;
  return const_cast<LPSTR>(name);
}

LPSTR CutToDirectory(LPSTR path) {
  LPSTR name = FileNamePart(path);
  auto start = name - path;
  bool dropSeparator = start > 1 && IsSeparator(name[-1]) && name[-2] != ':';
  name[dropSeparator ? -1 : 0] = 0;
  return path;
}
