// The installer's DOS services: one DOS function each (through DOS3Call), with DOS's carry-flag
// convention turned into plain results.
#pragma once

#include <cstddef>

#include "win16.h"

// The disk transfer area of find first/next. The first 21 bytes hold the search's state, which
// DosFindNext needs as DosFindFirst left it.
#pragma pack(push, 1)
struct FindData {
  BYTE reserved[21];
  BYTE attribute;
  WORD time;
  WORD date;
  DWORD size;
  char name[13];
};
#pragma pack(pop)
static_assert(sizeof(FindData) == DOS_FIND_BUFFER_SIZE);
static_assert(offsetof(FindData, attribute) == DOS_FIND_ATTRIBUTE);
static_assert(offsetof(FindData, time) == DOS_FIND_TIME);
static_assert(offsetof(FindData, date) == DOS_FIND_DATE);
static_assert(offsetof(FindData, size) == DOS_FIND_SIZE);
static_assert(offsetof(FindData, name) == DOS_FIND_NAME);

// Drive letter, ':', '\', up to 63 characters of directory and the NUL.
inline constexpr UINT CURRENT_DIR_SIZE = 67;

// Normal and read-only files are always found; hidden, system and directory entries only when
// their attribute bit is asked for. Both point the transfer address at `buffer` and leave it.
BOOL DosFindFirst(FindData* buffer, LPCSTR path, UINT attributes);
BOOL DosFindNext(FindData* buffer);
// The DOS extended error code of the last failed call.
UINT DosExtendedError();
// One directory level: 0, or the DOS extended error code (3 parent missing, 5 exists, ...).
UINT DosMakeDir(LPCSTR path);
// The current drive, 0 = A.
UINT DosGetDrive();
// The current drive and directory, as D:\INSTALL (D:\ at a root): 0, or the DOS error code with
// the buffer holding the drive part alone. Never more than `bufferSize` is written.
UINT DosGetCurrentDir(LPSTR buffer, UINT bufferSize = CURRENT_DIR_SIZE);
// Makes drive `drive` (0 = A) current; returns the number of logical drives.
UINT DosSelectDrive(UINT drive);
// Changes the directory of the path's drive (selecting that drive first when the path names
// one) or of the current drive: 0, or the DOS error code.
UINT DosChangeDir(LPCSTR path);
// 1 when the path names an existing directory. The current drive and its directory are as
// before; the directory of another drive that was tested stays at the path.
BOOL IsDirectory(LPCSTR path);
// Free bytes of drive `drive` (0 = current, 1 = A), or -1 for an invalid drive. Volumes whose
// figures do not fit report the largest number that does, so "enough room" stays true.
LONG DosFreeSpace(UINT drive);
// Last-write date and time of an open file, in DOS packed form: 0, or non-zero on failure.
UINT FileTimeGet(HFILE file, WORD* date, WORD* time);
UINT FileTimeSet(HFILE file, WORD date, WORD time);
