// Profile (.ini) files. A bare file name lives in the Windows directory; win.ini holds the
// Get/WriteProfile calls' settings. Section and key names compare without regard to case;
// lines are written with DOS line ends, and a file is replaced whole, so a failed write never
// leaves half of one.
#pragma once

#include "types.h"

// With a null key, the buffer receives the section's key names, each ended by a NUL, and a
// final NUL. The result counts the characters copied without that final NUL.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size, LPCSTR file);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file);
// A null value deletes the key, a null key the whole section.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size);
UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);
