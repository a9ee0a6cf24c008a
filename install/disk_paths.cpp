/*
 * Turns paths that begin with a disk id into full paths. ResolveDiskSpec splits off the id,
 * DiskDirectory finds its directory in the script or in DestDir, and the rest of the path is
 * appended. Relative directories depend on the current SourceDir, so results can change when that
 * does.
 */
#include "install/disk_paths.h"

#include "install/installer_globals.h"
#include "install/setup_script.h"

namespace {

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; }

bool ContainsWithoutCase(LPCSTR text, LPCSTR part) {
  for (LPCSTR start = text;; ++start) {
    UINT i = 0;
    while (part[i] && FoldCase(start[i]) == FoldCase(part[i])) ++i;
    // An empty part matches at once, so a disk with no directory resolves to SourceDir alone.
    if (part[i] == 0) return true;
    if (*start == 0) return false;
  }
}

LPCSTR SkipDotSlashPairs(LPCSTR path) {
  while (path[0] == '.' && (path[1] == '\\' || path[1] == '/')) path += 2;
  return path;
}

}  // namespace

BOOL DiskDirectory(char id, LPSTR out, UINT outSize) {
  if (id == '0') {
    lstrcpyn(out, DestDir, outSize);
    return TRUE;
  }
  const char key[2] = {id, 0};
  char value[SCRIPT_TEXT_SIZE];
  if (!GetScriptValue(nullptr, "disks", key, value)) {
    if (outSize > 0) out[0] = 0;
    return FALSE;
  }
  char directory[SCRIPT_TEXT_SIZE];
  GetScriptField(value, 1, directory);
  if (directory[0] != 0 && directory[0] != '.') {
    lstrcpyn(out, directory, outSize);
    return TRUE;
  }
  // A relative disk directory that SourceDir already names (the installer was started from that
  // disk's own directory) is not appended a second time.
  lstrcpyn(out, SourceDir, outSize);
  // With SourceDir A:\DISK1 and directory .\disk1, the text disk1 is found and the result stays
  // A:\DISK1.
  if (!ContainsWithoutCase(SourceDir, SkipDotSlashPairs(directory))) AppendPath(out, directory, outSize);
  return TRUE;
}

BOOL ResolveDiskSpec(LPCSTR diskPath, LPSTR out, UINT outSize) {
  // A drive such as C: is looked up as a disk id too; when that fails, the else branch overwrites
  // the emptied buffer with the whole path.
  if (diskPath[0] != 0 && diskPath[1] == ':' && DiskDirectory(diskPath[0], out, outSize)) {
    if (diskPath[2] != 0) AppendPath(out, diskPath + 2, outSize);
  } else {
    lstrcpyn(out, diskPath, outSize);
  }
  return TRUE;
}
