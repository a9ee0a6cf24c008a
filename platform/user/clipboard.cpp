#include "user/clipboard.h"

BOOL OpenClipboard(HWND) { return FALSE; }
BOOL CloseClipboard() { return FALSE; }
BOOL EmptyClipboard() { return FALSE; }
HANDLE SetClipboardData(UINT, HANDLE) { return 0; }
HANDLE GetClipboardData(UINT) { return 0; }
BOOL IsClipboardFormatAvailable(UINT) { return FALSE; }
int CountClipboardFormats() { return 0; }
UINT EnumClipboardFormats(UINT) { return 0; }
HWND GetClipboardOwner() { return 0; }
HWND GetOpenClipboardWindow() { return 0; }
