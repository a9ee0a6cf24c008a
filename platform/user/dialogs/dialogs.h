// The dialog manager: dialogs made from templates (resources::Dialog, declared beside menus
// and icons), modal and modeless, with the keyboard interface of Windows 3.1 dialogs.
//
// A dialog is a window of the class "#32770" whose procedure is DefDlgProc; DefDlgProc calls
// the program's dialog procedure first and does the default processing for what it leaves
// (returns FALSE for). A modal dialog runs its own loop over the program's one queue with its
// owner disabled; a modeless one takes its keys through IsDialogMessage in the program's loop.
#pragma once

#include "types.h"
#include "user/user.h"

// Dialog template styles.
inline constexpr DWORD DS_ABSALIGN = 0x01L;   // the position is on the screen, not in the owner
inline constexpr DWORD DS_SYSMODAL = 0x02L;   // no other window takes input while it shows
inline constexpr DWORD DS_LOCALEDIT = 0x20L;
inline constexpr DWORD DS_SETFONT = 0x40L;    // the template names a face and point size
inline constexpr DWORD DS_MODALFRAME = 0x80L;
inline constexpr DWORD DS_NOIDLEMSG = 0x100L;  // no WM_ENTERIDLE to the owner

// The bytes a dialog window keeps for its procedure: DWL_MSGRESULT is what DefDlgProc answers
// for a message the procedure handled; DWL_USER is the program's own.
inline constexpr int DLGWINDOWEXTRA = 30;
inline constexpr int DWL_MSGRESULT = 0;
inline constexpr int DWL_DLGPROC = 4;
inline constexpr int DWL_USER = 8;

// DM_GETDEFID answers MAKELONG(id, DC_HASDEFID) when the dialog has a default push button.
inline constexpr UINT DM_GETDEFID = 0x0400;  // WM_USER + 0
inline constexpr UINT DM_SETDEFID = 0x0401;  // WM_USER + 1
inline constexpr WORD DC_HASDEFID = 0x534B;

// WM_ENTERIDLE wParam: a dialog's loop is waiting.
inline constexpr UINT MSGF_DIALOGBOX = 0;

// Procedure instances: the instance of a procedure is the procedure itself, and freeing it
// does nothing, as there is no data segment to bind.
inline FARPROC MakeProcInstance(FARPROC procedure, HINSTANCE) { return procedure; }
inline DialogProc MakeProcInstance(DialogProc procedure, HINSTANCE) { return procedure; }
inline WindowProc MakeProcInstance(WindowProc procedure, HINSTANCE) { return procedure; }
inline void FreeProcInstance(FARPROC) {}
inline void FreeProcInstance(DialogProc) {}
inline void FreeProcInstance(WindowProc) {}

// Runs the modal dialog `templateName` of `instance` (a name, or a number through
// MAKEINTRESOURCE) over `owner`, giving `param` to WM_INITDIALOG. Returns the value passed to
// EndDialog; -1, with nothing shown and the owner untouched, when the template or the
// procedure is missing or the dialog cannot be made, and -1 when the dialog goes without
// EndDialog (destroyed, or the program quits: the quit message is left for the program).
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DialogProc procedure);
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC procedure);
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DialogProc procedure, LPARAM param);
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC procedure, LPARAM param);

// Makes a modeless dialog; it shows when its template has WS_VISIBLE. 0 when the template is
// missing or a window cannot be made.
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DialogProc procedure);
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC procedure);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DialogProc procedure, LPARAM param);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, FARPROC procedure, LPARAM param);

// Ends a modal dialog with `result` once its procedure returns: the dialog hides and its owner
// is enabled again. FALSE for a window that is no dialog.
BOOL EndDialog(HWND dialog, int result);
// The dialog keyboard for `message` when it is meant for `dialog` or one of its controls: Tab,
// arrows, Enter, Escape and mnemonics are handled, anything else is dispatched. TRUE when the
// message was for the dialog (and so is done with).
BOOL IsDialogMessage(HWND dialog, MSG* message);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Controls of a dialog by id (GetDlgItem and GetDlgCtrlID are with the window tree).
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferSize);
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// The control's text read as a decimal number: blanks, an optional minus when `isSigned`,
// digits, trailing blanks. *translated (when given) says whether it was one that fits.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks `checkId` and unchecks the other buttons from firstId to lastId.
void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
// The next (or previous) visible, enabled control with WS_TABSTOP after `control`, going round;
// `control` 0 starts at the beginning.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) visible, enabled control of `control`'s group (from a control with
// WS_GROUP to the one before the next such), going round within the group.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Dialog units of `dialog`'s font to pixels, in place.
void MapDialogRect(HWND dialog, RECT* rect);
// The base units of the system font: LOWORD the width, HIWORD the height, in pixels.
LONG GetDialogBaseUnits();
