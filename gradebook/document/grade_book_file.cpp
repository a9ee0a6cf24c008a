#include "gradebook/document/grade_book_file.h"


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

// The new image goes into a replacement of the file, which takes the file's place only once it
// is whole and on the disk: until then the file is as it was, whatever stops the save. The
// replacement also holds the file with exclusive access, so a read-only file or one another
// program holds open is not written.
int WriteGradeBookFile(const void* image, UINT length, LPCSTR path) {
  const HFILE file = Win16CreateReplacement(path);
  if (file == HFILE_ERROR) return 0;
  if (_lwrite(file, static_cast<LPCSTR>(image), length) != length) {
    _lclose(file);
    return 0;
  }
  return Win16CommitReplacement(file) != HFILE_ERROR;
}
