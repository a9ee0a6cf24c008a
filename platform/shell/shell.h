// The shell services a program calls: Help, and opening documents by the programs associated
// with them.
#pragma once

#include <cstdint>

#include "types.h"

inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_CONTENTS = 0x0003;
inline constexpr UINT HELP_HELPONHELP = 0x0004;
inline constexpr UINT HELP_SETINDEX = 0x0005;
inline constexpr UINT HELP_SETCONTENTS = 0x0005;
inline constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
inline constexpr UINT HELP_FORCEFILE = 0x0009;
inline constexpr UINT HELP_KEY = 0x0101;
inline constexpr UINT HELP_COMMAND = 0x0102;
inline constexpr UINT HELP_PARTIALKEY = 0x0105;
inline constexpr UINT HELP_MULTIKEY = 0x0201;
inline constexpr UINT HELP_SETWINPOS = 0x0203;

// Opens `helpFile` (a DOS path) in the help viewer for `command`, or closes the viewer with
// HELP_QUIT. `data` is the context number, or for the key commands a pointer to the key text
// (so it is pointer-sized here rather than a 32-bit DWORD).
// A help file that cannot be found is reported to the user in a message box. TRUE when the
// command was carried out.
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, std::uintptr_t data);

// What FindExecutable and ShellExecute give when they fail (a result of 32 or more is success).
inline constexpr UINT SE_ERR_FNF = 2;         // no such file
inline constexpr UINT SE_ERR_PNF = 3;         // no such directory
inline constexpr UINT SE_ERR_NOASSOC = 31;    // no program is associated with the document

// The program that opens `file` (a document, or a program itself), a relative path looked for
// in `directory` when that is not null or empty (3 when it is no directory): a document's by
// WIN.INI's [extensions] section. `result` (128 bytes) receives the program's name as the association
// gives it, or the program's own DOS path. 33 when one was found.
HINSTANCE FindExecutable(LPCSTR file, LPCSTR directory, LPSTR result);
// Opens `file`: a program is started with `parameters` as its command line, a document with
// the program associated with it (the parameters are then not used). `operation` is "open" or
// null; any other has no association. A `directory` that is not null or empty is where a
// relative file is looked for and the program's current directory (3 when it is no directory).
// The result is WinExec's, or an SE_ERR_ code.
HINSTANCE ShellExecute(HWND window, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show);
