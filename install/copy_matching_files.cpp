#include <cstring>

#include "install/copy_buffer.h"
#include "install/copy_engine.h"
#include "install/dos_services.h"

namespace {

// Normal, read-only and system files; hidden files and directories are never copied.
constexpr UINT COPY_SEARCH_ATTRIBUTES = DOS_ATTR_READONLY | DOS_ATTR_SYSTEM;

// A name whose text after the first '.' anywhere in the path is "sys" may be stored on the disk
// with '$' as its last character, as DRIVER.SY$.
bool FindAlternate(LPCSTR sourcePath, FindData* found) {
  LPCSTR dot = sourcePath;
  while (*dot && *dot != '.') ++dot;
  if (*dot == 0 || lstrcmpi(dot + 1, "sys") != 0) return false;
  char alternate[PATH_SIZE];
  lstrcpyn(alternate, sourcePath, PATH_SIZE);
  alternate[lstrlen(alternate) - 1] = '$';
  return DosFindFirst(found, alternate, COPY_SEARCH_ATTRIBUTES);
}

// The name a found file is copied under. An alternate takes the name that was asked for; but a
// wildcard is no name to store a file under, so each of its matches keeps its own name with the
// '$' turned back.
void CopyNameOf(LPCSTR sourcePath, LPCSTR foundName, bool alternate, LPSTR name) {
  LPCSTR asked = FileNamePart(sourcePath);
  bool wildcard = std::strpbrk(asked, "*?") != nullptr;
  lstrcpyn(name, alternate && !wildcard ? asked : foundName, PATH_SIZE);
  if (alternate && wildcard) name[lstrlen(name) - 1] = sourcePath[lstrlen(sourcePath) - 1];
}

// Large steps, since moving bytes inside the host's kernel pays off only from about a megabyte.
constexpr LONG KERNEL_COPY_STEP = LONG{16} << 20;

UINT TransferThroughBuffer(HFILE source, HFILE destination) {
  auto* buffer = static_cast<char*>(GlobalLock(CopyBuffer.memory));
  for (;;) {
    UINT read = _lread(source, buffer, CopyBuffer.size);
    if (read == static_cast<UINT>(HFILE_ERROR)) return COPY_READ_FAULT;
    if (read == 0) return COPY_OK;
    if (_lwrite(destination, buffer, read) != read) return COPY_WRITE_FAULT;
  }
}

// The host's kernel moves the bytes while it can; what it cannot move goes through the shared
// buffer, which also meets every read and write fault. The copy gets the source's date and time
// once it is complete.
UINT Transfer(HFILE source, HFILE destination, WORD date, WORD time) {
  LONG moved = 0;
  do {
    moved = Win16CopyFileBytes(source, destination, KERNEL_COPY_STEP);
  } while (moved > 0);
  if (moved != 0) {
    if (UINT code = TransferThroughBuffer(source, destination)) return code;
  }
  FileTimeSet(destination, date, time);
  return COPY_OK;
}

// Whether a read-only file of that name is in the destination.
bool DestinationReadOnly(LPCSTR destinationFile) {
  FindData found{};
  return DosFindFirst(&found, destinationFile, DOS_ATTR_READONLY | DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM) &&
         (found.attribute & DOS_ATTR_READONLY);
}

// 0 also when the file is passed over: a read-only file of the destination's name is left as it
// is, without a word. But any other copy that cannot be made is an error: one where no file
// stands in its way (a read-only or full directory), or onto a file that may not be written now
// (in use, or the source itself under another name): passing over it would report an
// installation short of its files as complete.
UINT CopyOneFile(LPCSTR sourceFile, LPCSTR destinationFile, LPSTR faultPath) {
  // A file that was found but cannot be read (locked by another program, no permission) is an
  // error the user hears of: passing over it would leave the installation short of a file.
  // Denying writes while it is read keeps the file whole should the destination be the same
  // file under another name: its create is refused then.
  HFILE source = _lopen(sourceFile, OF_READ | OF_SHARE_DENY_WRITE);
  WORD date = 0;
  WORD time = 0;
  const bool dated = source != HFILE_ERROR && FileTimeGet(source, &date, &time) == 0;
  HFILE destination = dated ? _lcreat(destinationFile, FILE_NORMAL) : HFILE_ERROR;
  if (source == HFILE_ERROR) return DosExtendedError();
  if (!dated) {
    _lclose(source);
    return COPY_OK;
  }
  if (destination == HFILE_ERROR) {
    const UINT code = DosExtendedError();
    _lclose(source);
    if (DestinationReadOnly(destinationFile)) return COPY_OK;
    lstrcpyn(faultPath, destinationFile, PATH_SIZE);
    return code == 0 ? COPY_ACCESS_DENIED : code;
  }
  UINT code = Transfer(source, destination, date, time);
  _lclose(destination);
  _lclose(source);
  return code;
}

UINT CopyFoundFiles(LPCSTR sourcePath, LPCSTR destinationDirectory, LPSTR faultPath) {
  FindData found{};
  bool alternate = FindAlternate(sourcePath, &found);
  if (!alternate && !DosFindFirst(&found, sourcePath, COPY_SEARCH_ATTRIBUTES)) return COPY_FILE_NOT_FOUND;

  char sourceDirectory[PATH_SIZE];
  lstrcpyn(sourceDirectory, sourcePath, PATH_SIZE);
  CutToDirectory(sourceDirectory);
  UINT result = COPY_OK;
  do {
    char sourceFile[PATH_SIZE];
    lstrcpyn(sourceFile, sourceDirectory, PATH_SIZE);
    AppendPath(sourceFile, found.name);
    char copyName[PATH_SIZE];
    CopyNameOf(sourcePath, found.name, alternate, copyName);
    char destinationFile[PATH_SIZE];
    lstrcpyn(destinationFile, destinationDirectory, PATH_SIZE);
    AppendPath(destinationFile, copyName);

    result = CopyOneFile(sourceFile, destinationFile, faultPath);
  } while (result == COPY_OK && DosFindNext(&found));
  return result;
}

}  // namespace

// The item's paths are resolved in one listing moment, which looks at the drive and takes in
// the host's changes once for all its files: no event comes between two of them, and what
// changes behind the copy meanwhile is seen by the next item, or at once by a file it fails.
UINT CopyMatchingFiles(LPCSTR sourcePath, LPCSTR destinationDirectory, LPSTR faultPath) {
  char unused[PATH_SIZE];
  if (faultPath == nullptr) faultPath = unused;
  if (!AcquireCopyBuffer()) return COPY_NO_BUFFER;
  Win16BeginListingMoment();
  const UINT result = CopyFoundFiles(sourcePath, destinationDirectory, faultPath);
  Win16EndListingMoment();
  ReleaseCopyBuffer();
  return result;
}
