// The Open and Save As dialogs, and GetFileTitle.
//
// The dialogs show DOS names (host names that are not 8.3 by their aliases) in lower case, as
// the file dialogs of Windows 3.1 did, and give back the full DOS path of the chosen file
// (h:\classes\algebra.mkl), which the KERNEL file functions open. They move the task's current
// drive and directory as the user goes, and put them back at the end with OFN_NOCHANGEDIR. They start in
// lpstrInitialDir, else the directory of the file named in lpstrFile, else the home drive
// (kernel/drives.h).
//
// Not offered: OFN_ALLOWMULTISELECT, OFN_SHOWHELP (there is no Help button), OFN_ENABLETEMPLATE
// and OFN_ENABLETEMPLATEHANDLE (a call with either fails with CDERR_NOTEMPLATE), and
// lpstrCustomFilter, which is left as it is. OFN_NOVALIDATE, OFN_SHAREAWARE,
// OFN_NOREADONLYRETURN and OFN_NOTESTFILECREATE change nothing: every name is checked, and no
// file is opened or created to test it.
#pragma once

#include "types.h"

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_SHOWHELP = 0x00000010;
inline constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
inline constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
inline constexpr DWORD OFN_ENABLETEMPLATEHANDLE = 0x00000080;
inline constexpr DWORD OFN_NOVALIDATE = 0x00000100;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
inline constexpr DWORD OFN_SHAREAWARE = 0x00004000;
inline constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
inline constexpr DWORD OFN_NOTESTFILECREATE = 0x00010000;

using OpenFileHookProc = UINT (*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAME {
  DWORD lStructSize = sizeof(OPENFILENAME);
  HWND hwndOwner = 0;
  HINSTANCE hInstance = 0;
  // Pairs of a description and its patterns ("*.txt;*.doc"), each ending with a NUL; an empty
  // string ends the list.
  LPCSTR lpstrFilter = nullptr;
  LPSTR lpstrCustomFilter = nullptr;
  DWORD nMaxCustFilter = 0;
  DWORD nFilterIndex = 0;  // 1 = the first pair; set to the pair in use when OK is chosen
  LPSTR lpstrFile = nullptr;  // in: the name shown at first; out: the full DOS path
  DWORD nMaxFile = 0;
  LPSTR lpstrFileTitle = nullptr;  // out: the name with its extension (cut to fit)
  DWORD nMaxFileTitle = 0;
  LPCSTR lpstrInitialDir = nullptr;
  LPCSTR lpstrTitle = nullptr;  // the caption; null: "Open" or "Save As"
  DWORD Flags = 0;
  UINT nFileOffset = 0;     // where the name begins in lpstrFile
  UINT nFileExtension = 0;  // where its extension begins, or its NUL when it has none
  LPCSTR lpstrDefExt = nullptr;  // added to a typed name without an extension
  LPARAM lCustData = 0;
  // With OFN_ENABLEHOOK: called with every message before the dialog's own handling, which it
  // replaces when it returns non-zero; WM_INITDIALOG brings the OPENFILENAME in lParam.
  OpenFileHookProc lpfnHook = nullptr;
  LPCSTR lpTemplateName = nullptr;
};
using LPOPENFILENAME = OPENFILENAME*;

// TRUE when the user chose a file; FALSE when they cancelled (CommDlgExtendedError 0) or the
// call failed. A buffer lpstrFile too small for the path fails with FNERR_BUFFERTOOSMALL and
// holds the size it needs (the NUL counted) in its first two bytes, low byte first.
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);

// The file name with its extension, without the directory, of `path`. Returns 0 when it was
// written, a negative value when the path is not a valid file name, and otherwise the size the
// buffer needs (the NUL included); nothing is written past `size`.
int GetFileTitle(LPCSTR path, LPSTR title, UINT size);
