// The task's environment, the Windows directories, the version and the error mode.
#pragma once

#include "types.h"

// The environment block in DOS form: "NAME=value" texts, each ended by a NUL, the block by
// another NUL. Names are upper case; PATH lists DOS paths separated by ';'.
LPSTR GetDOSEnvironment();
// C:\WINDOWS and C:\WINDOWS\SYSTEM. The result is the length without the NUL, or the size
// needed (with the NUL) when the buffer is too small; nothing is written then.
UINT GetWindowsDirectory(LPSTR buffer, UINT size);
UINT GetSystemDirectory(LPSTR buffer, UINT size);
// Windows 3.10 on DOS 5.00: low byte 3, next byte 10, high word 0x0500.
DWORD GetVersion();

inline constexpr UINT SEM_FAILCRITICALERRORS = 0x0001;
inline constexpr UINT SEM_NOGPFAULTERRORBOX = 0x0002;
inline constexpr UINT SEM_NOOPENFILEERRORBOX = 0x8000;
UINT SetErrorMode(UINT mode);  // returns the previous mode
