#include "shell/shell.h"

BOOL WinHelp(HWND, LPCSTR, UINT, std::uintptr_t) { return FALSE; }
