// Keyboard accelerators: tables of keys that stand for menu commands.
#pragma once

#include "types.h"

struct MSG;

// Flags of an accelerator entry. Without FVIRTKEY the key is a character code matched against
// WM_CHAR (Ctrl+W arrives as character 23); with it a virtual key matched against WM_KEYDOWN
// and WM_SYSKEYDOWN together with the modifier keys that must be held.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FNOINVERT = 0x02;  // do not highlight the menu bar
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR tableName);
BOOL DestroyAcceleratorTable(HACCEL table);

// When `message` is a key of the table: sends `window` WM_COMMAND with the command and
// lParam MAKELONG(0, 1), and returns TRUE. When the window's menu holds the command, it gets
// WM_INITMENU and WM_INITMENUPOPUP first, and a grayed or disabled item swallows the key
// (TRUE, but no command).
int TranslateAccelerator(HWND window, HACCEL table, const MSG* message);
