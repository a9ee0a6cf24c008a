// The clipboard. Text (CF_TEXT) is shared with the host's clipboard: what a program puts there
// is seen by other applications of the desktop, and text they copy is offered as CF_TEXT
// (Windows-1252 with CR LF line ends inside, UTF-8 with LF line ends on the host's side).
// Other formats stay inside the process.
#pragma once

#include "types.h"

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_METAFILEPICT = 3;
inline constexpr UINT CF_SYLK = 4;
inline constexpr UINT CF_DIF = 5;
inline constexpr UINT CF_TIFF = 6;
inline constexpr UINT CF_OEMTEXT = 7;
inline constexpr UINT CF_DIB = 8;
inline constexpr UINT CF_PALETTE = 9;

// One window at a time has the clipboard open; FALSE while another has it.
BOOL OpenClipboard(HWND window);
BOOL CloseClipboard();
// Frees every format held and makes the window that has the clipboard open its owner.
BOOL EmptyClipboard();
// The clipboard takes the global memory block `data` (GlobalAlloc) and frees it when it is
// emptied or the format is set again; the caller must not free it. Returns `data`, or 0 when
// the clipboard is not open.
HANDLE SetClipboardData(UINT format, HANDLE data);
// The block belongs to the clipboard: read it (GlobalLock) before closing the clipboard and
// never free it. 0 when the format is not there or the clipboard is not open.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
// The formats in turn: 0 starts, the result continues; 0 at the end.
UINT EnumClipboardFormats(UINT format);
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();
