// Resources: the menus, accelerator tables, dialog templates, icons, cursors and strings a
// program declares (see resources_script.h for how) and the calls that load them.
//
// A program's resources are found with any instance handle but 0; instance 0 names the
// system's own icons and cursors (IDI_*, IDC_*).
#pragma once

#include "types.h"
#include "user/accelerators.h"
#include "user/resources_menu.h"
#include "user/resources_script.h"

// Resource types for FindResource.
inline LPCSTR const RT_CURSOR = MAKEINTRESOURCE(1);
inline LPCSTR const RT_BITMAP = MAKEINTRESOURCE(2);
inline LPCSTR const RT_ICON = MAKEINTRESOURCE(3);
inline LPCSTR const RT_MENU = MAKEINTRESOURCE(4);
inline LPCSTR const RT_DIALOG = MAKEINTRESOURCE(5);
inline LPCSTR const RT_STRING = MAKEINTRESOURCE(6);
inline LPCSTR const RT_FONTDIR = MAKEINTRESOURCE(7);
inline LPCSTR const RT_FONT = MAKEINTRESOURCE(8);
inline LPCSTR const RT_ACCELERATOR = MAKEINTRESOURCE(9);
inline LPCSTR const RT_RCDATA = MAKEINTRESOURCE(10);
inline LPCSTR const RT_GROUP_CURSOR = MAKEINTRESOURCE(12);
inline LPCSTR const RT_GROUP_ICON = MAKEINTRESOURCE(14);

// The system's icons (LoadIcon with instance 0).
inline LPCSTR const IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline LPCSTR const IDI_HAND = MAKEINTRESOURCE(32513);
inline LPCSTR const IDI_QUESTION = MAKEINTRESOURCE(32514);
inline LPCSTR const IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline LPCSTR const IDI_ASTERISK = MAKEINTRESOURCE(32516);

// The system's cursors (LoadCursor with instance 0).
inline LPCSTR const IDC_ARROW = MAKEINTRESOURCE(32512);
inline LPCSTR const IDC_IBEAM = MAKEINTRESOURCE(32513);
inline LPCSTR const IDC_WAIT = MAKEINTRESOURCE(32514);
inline LPCSTR const IDC_CROSS = MAKEINTRESOURCE(32515);
inline LPCSTR const IDC_UPARROW = MAKEINTRESOURCE(32516);
inline LPCSTR const IDC_SIZE = MAKEINTRESOURCE(32640);
inline LPCSTR const IDC_ICON = MAKEINTRESOURCE(32641);
inline LPCSTR const IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline LPCSTR const IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline LPCSTR const IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline LPCSTR const IDC_SIZENS = MAKEINTRESOURCE(32645);

// The raw calls. LockResource gives the declaration itself (a resources::Menu, Dialog, ...
// as the type says; for RT_STRING the resources::StringTable holding the string), not
// compiled resource bytes. RT_STRING is found by the string's number, as LoadString does.
HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);
void* LockResource(HGLOBAL resource);
BOOL FreeResource(HGLOBAL resource);

// Copies string `id` into `buffer`: at most bufferSize - 1 characters and a NUL. Returns the
// number of characters copied; 0, with an empty buffer, when there is no such string.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize);

// Loading the same icon or cursor twice gives the same handle.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
// An icon of the caller's own from a monochrome AND mask and XOR colour bits (planes *
// bitsPerPixel 1, black and white, or 24, blue, green, red), rows top to bottom, each padded
// to a whole number of 16-bit words. Where the mask bit is 0 the colour is drawn; where it is 1
// the screen stays as it is (inverting the screen where the colour bits are set as well is not
// drawn). 0 for another format, no bits, or a size beyond 256 by 256.
HICON CreateIcon(HINSTANCE instance, int width, int height, BYTE planes, BYTE bitsPerPixel, const void* andBits,
                 const void* xorBits);
// Frees an icon made by CreateIcon; a loaded icon is shared by everyone who loaded it, and stays.
BOOL DestroyIcon(HICON icon);
// Draws the icon's pixels with its upper left corner at (x, y), leaving its transparent
// pixels as they were.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
BOOL DestroyCursor(HCURSOR cursor);

// A new menu handle holding the declared menu, popups included; the caller (or the window it
// is given to) destroys it.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
