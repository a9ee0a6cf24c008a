// The KERNEL file calls on the DOS file view: DOS paths (drive letters, '\', 8.3 names,
// case-insensitive) resolved through the drive table onto host files. Sharing modes hold
// between processes and between handles of one process. A failed call returns HFILE_ERROR
// (as UINT for _lread/_lwrite) and keeps its DOS error for DOS function 59h.
#pragma once

#include "types.h"

// Access and sharing modes of _lopen (and OpenFile).
inline constexpr UINT OF_READ = 0x0000;
inline constexpr UINT OF_WRITE = 0x0001;
inline constexpr UINT OF_READWRITE = 0x0002;
inline constexpr UINT OF_SHARE_COMPAT = 0x0000;
inline constexpr UINT OF_SHARE_EXCLUSIVE = 0x0010;
inline constexpr UINT OF_SHARE_DENY_WRITE = 0x0020;
inline constexpr UINT OF_SHARE_DENY_READ = 0x0030;
inline constexpr UINT OF_SHARE_DENY_NONE = 0x0040;
// Actions of OpenFile.
inline constexpr UINT OF_PARSE = 0x0100;
inline constexpr UINT OF_DELETE = 0x0200;
inline constexpr UINT OF_VERIFY = 0x0400;
inline constexpr UINT OF_CANCEL = 0x0800;
inline constexpr UINT OF_CREATE = 0x1000;
inline constexpr UINT OF_PROMPT = 0x2000;
inline constexpr UINT OF_EXIST = 0x4000;
inline constexpr UINT OF_REOPEN = 0x8000;

inline constexpr int READ = 0;
inline constexpr int WRITE = 1;
inline constexpr int READ_WRITE = 2;

// Attributes of _lcreat (DOS file attributes).
inline constexpr int FILE_NORMAL = 0;
inline constexpr int FILE_READONLY = 1;
inline constexpr int FILE_HIDDEN = 2;
inline constexpr int FILE_SYSTEM = 4;

HFILE _lopen(LPCSTR path, int mode);
// Creates the file, or cuts an existing one to length 0; fails with 5 on a read-only file and
// on one that an open handle denies writing, by whatever name it was opened.
HFILE _lcreat(LPCSTR path, int attribute);
UINT _lread(HFILE file, void* buffer, UINT count);
// A count of 0 cuts the file at the current position.
UINT _lwrite(HFILE file, const void* buffer, UINT count);
LONG _llseek(HFILE file, LONG offset, int origin);  // origin 0 start, 1 current, 2 end
HFILE _lclose(HFILE file);

// OpenFile's record: the full DOS path of the file it opened, found or parsed.
struct OFSTRUCT {
  BYTE cBytes = sizeof(OFSTRUCT);
  BYTE fFixedDisk = 0;
  UINT nErrCode = 0;
  BYTE reserved[4] = {};
  char szPathName[128] = {};
};
using LPOFSTRUCT = OFSTRUCT*;

// A name without a directory is searched in the current directory, the Windows directory,
// the system directory, the program's directory and the directories of PATH, in that order.
// OF_PROMPT shows no dialog here, and OF_VERIFY, OF_CANCEL have no effect.
HFILE OpenFile(LPCSTR path, LPOFSTRUCT record, UINT style);

// Drive types of GetDriveType (0 = A).
inline constexpr UINT DRIVE_REMOVABLE = 2;
inline constexpr UINT DRIVE_FIXED = 3;
inline constexpr UINT DRIVE_REMOTE = 4;
UINT GetDriveType(int drive);  // 0 when the drive is not mapped
