// PrintDlg: Windows 3.1's Print dialog over the host's printers (see print/printers.h), and the
// printer device context it gives back. Device-mode and device-names blocks are not made:
// hDevMode and hDevNames come back 0, and the choice of printer lives in the returned DC.
#pragma once

#include "types.h"

inline constexpr DWORD PD_ALLPAGES = 0x00000000;
inline constexpr DWORD PD_SELECTION = 0x00000001;
inline constexpr DWORD PD_PAGENUMS = 0x00000002;
inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_COLLATE = 0x00000010;
inline constexpr DWORD PD_PRINTTOFILE = 0x00000020;
inline constexpr DWORD PD_PRINTSETUP = 0x00000040;
inline constexpr DWORD PD_NOWARNING = 0x00000080;
inline constexpr DWORD PD_RETURNDC = 0x00000100;
inline constexpr DWORD PD_RETURNIC = 0x00000200;
inline constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
inline constexpr DWORD PD_SHOWHELP = 0x00000800;
inline constexpr DWORD PD_ENABLEPRINTHOOK = 0x00001000;
inline constexpr DWORD PD_ENABLESETUPHOOK = 0x00002000;
inline constexpr DWORD PD_ENABLEPRINTTEMPLATE = 0x00004000;
inline constexpr DWORD PD_ENABLESETUPTEMPLATE = 0x00008000;
inline constexpr DWORD PD_ENABLEPRINTTEMPLATEHANDLE = 0x00010000;
inline constexpr DWORD PD_ENABLESETUPTEMPLATEHANDLE = 0x00020000;
inline constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
inline constexpr DWORD PD_DISABLEPRINTTOFILE = 0x00080000;
inline constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

inline constexpr DWORD PDERR_PRINTERCODES = 0x1000;
inline constexpr DWORD PDERR_SETUPFAILURE = 0x1001;
inline constexpr DWORD PDERR_NODEVICES = 0x1007;
inline constexpr DWORD PDERR_CREATEICFAILURE = 0x100A;

using PrintHookProc = UINT (*)(HWND, UINT, WPARAM, LPARAM);

struct PRINTDLG {
  DWORD lStructSize = sizeof(PRINTDLG);
  HWND hwndOwner = 0;
  HGLOBAL hDevMode = 0;
  HGLOBAL hDevNames = 0;
  HDC hDC = 0;
  DWORD Flags = 0;
  UINT nFromPage = 0;
  UINT nToPage = 0;
  UINT nMinPage = 0;
  UINT nMaxPage = 0;
  UINT nCopies = 0;
  HINSTANCE hInstance = 0;
  LPARAM lCustData = 0;
  PrintHookProc lpfnPrintHook = nullptr;
  PrintHookProc lpfnSetupHook = nullptr;
  LPCSTR lpPrintTemplateName = nullptr;
  LPCSTR lpSetupTemplateName = nullptr;
  HGLOBAL hPrintTemplate = 0;
  HGLOBAL hSetupTemplate = 0;
};

// TRUE when the user chose OK: nCopies, PD_COLLATE and the print range as chosen, and with
// PD_RETURNDC a printer DC in hDC for the program to delete. FALSE for Cancel (the extended
// error 0) or a record that cannot be shown (its error). Hooks and templates are refused with
// CDERR_NOHOOK and CDERR_NOTEMPLATE. PD_RETURNDEFAULT gives the first printer without a dialog.
BOOL PrintDlg(PRINTDLG* pd);
