// Message boxes and the warning beep.
//
// A message box is a modal dialog like any other (user/dialogs/), made from a template sized to
// its text and centred on the screen, of the dialog class "#32770" whose title is the caption.
// Its text is the "static" child with id MESSAGE_BOX_TEXT_ID, its icon an SS_ICON static, and
// its answers are "button" children whose ids are the IDOK..IDNO results, so a test finds the
// box showing with FindWindow("#32770", caption) and reads it with GetDlgItem and GetWindowText
// like any dialog; the button with the focus is the one Enter presses.
#pragma once

#include "types.h"

// The buttons (low four bits of the type).
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_TYPEMASK = 0x000F;

// The icon.
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0x00F0;

// Which button is the default one.
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_DEFMASK = 0x0F00;

// Which windows are kept from the user while the box shows: the owner (application modal),
// or every top-level window of the program (system and task modal).
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_MODEMASK = 0x3000;

// The answers, which are also the ids of the buttons (and of dialog controls by convention).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The id of a message box's text.
inline constexpr int MESSAGE_BOX_TEXT_ID = 0xFFFF;

// Shows `text` (Windows-1252, '\n' breaks lines) under `caption` ("Error" when null) and waits
// for the answer, pumping the program's queue meanwhile. Works without an owner, before any
// other window exists and while memory allocations are failing. A box that ends without an
// answer (the program quits, or the box is destroyed with its owner) answers as Escape would,
// IDCANCEL where Escape does nothing; 0 when the box could not be made at all.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Sounds the beep that goes with an icon style (0 or 0xFFFF: the default beep).
void MessageBeep(UINT type);

namespace user {

// Makes DOS critical errors ask the user in a system-modal Retry/Cancel box. USER calls it
// once when it starts, so that programs need no call of their own.
void InstallCriticalErrorPrompt();

}  // namespace user
