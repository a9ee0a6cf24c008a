#include "gradebook/document/grade_book_file.h"

#include "gradebook/document/dos_files.h"
#include "gradebook/document/sibling_names.h"

char FilePath[FILE_PATH_SIZE];
char FileTitle[FILE_TITLE_SIZE];

int ReadGradeBookFile(LPVOID image, UINT capacity, LPCSTR path) {
  const HFILE file = _lopen(path, OF_READ | OF_SHARE_DENY_WRITE);
  if (file == HFILE_ERROR) return 0;
  const LONG start = _llseek(file, 0, 1);
  const LONG length = _llseek(file, 0, 2);
  const bool measured = start != HFILE_ERROR && length != HFILE_ERROR && _llseek(file, start, 0) != HFILE_ERROR;
  if (!measured || length > static_cast<LONG>(capacity)) {
    _lclose(file);
    return 0;
  }
  // A short read still counts as loaded: what it did not cover keeps the caller's defaults.
  _lread(file, image, static_cast<UINT>(length));
  _lclose(file);
  return 1;
}

namespace {

// The file is written in full under a name of its own beside the target first; true when all
// `length` bytes reached the disk, so that the old file is never given up for one that a power
// cut could still leave empty.
bool WriteWholeFile(const void* image, UINT length, LPCSTR path) {
  const HFILE file = _lcreat(path, 0);
  if (file == HFILE_ERROR) return false;
  const UINT written = _lwrite(file, static_cast<LPCSTR>(image), length);
  const bool committed = written == length && CommitDosFile(file);
  const bool closed = _lclose(file) != HFILE_ERROR;
  return committed && closed;
}

// Puts the complete new file in place of the old one. Every step leaves a whole file under
// some name: the old one is moved aside before the new one takes its name, and comes back if
// that fails.
bool ReplaceFile(LPCSTR temporary, LPCSTR backup, LPCSTR path) {
  DeleteDosFile(backup);
  if (!RenameDosFile(path, backup)) return false;
  if (!RenameDosFile(temporary, path)) {
    RenameDosFile(backup, path);
    return false;
  }
  DeleteDosFile(backup);
  return true;
}

}  // namespace

int WriteGradeBookFile(const void* image, UINT length, LPCSTR path) {
  // Opening the existing file with exclusive access tells whether it may be written at all:
  // it fails for a read-only file and for a file another program holds open.
  bool exists = false;
  const HFILE existing = _lopen(path, OF_WRITE | OF_SHARE_EXCLUSIVE);
  if (existing != HFILE_ERROR) {
    _lclose(existing);
    exists = true;
  } else if (DosFileExists(path)) {
    return 0;
  }

  SiblingNames names;
  if (!MakeSiblingNames(path, names)) return 0;
  if (!WriteWholeFile(image, length, names.temporary)) {
    DeleteDosFile(names.temporary);
    return 0;
  }
  const bool placed = exists ? ReplaceFile(names.temporary, names.backup, path) : RenameDosFile(names.temporary, path);
  if (!placed) {
    DeleteDosFile(names.temporary);
    return 0;
  }
  return 1;
}
