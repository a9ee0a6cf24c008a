// Menus as data: the items of each menu handle, their texts, ids and states. This module keeps
// the data and answers the item calls; drawing a menu bar and tracking a popup belong to the
// menu module, which reads the same data through menus::Entries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "types.h"

inline constexpr UINT MF_INSERT = 0x0000;
inline constexpr UINT MF_CHANGE = 0x0080;
inline constexpr UINT MF_APPEND = 0x0100;
inline constexpr UINT MF_DELETE = 0x0200;
inline constexpr UINT MF_REMOVE = 0x1000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_USECHECKBITMAPS = 0x0200;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_BITMAP = 0x0004;
inline constexpr UINT MF_OWNERDRAW = 0x0100;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;
inline constexpr UINT MF_UNHILITE = 0x0000;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_HELP = 0x4000;
inline constexpr UINT MF_SYSMENU = 0x2000;
inline constexpr UINT MF_MOUSESELECT = 0x8000;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and every popup it holds.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// `idOrPopup` is the command id, or with MF_POPUP the popup's menu handle.
BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idOrPopup, LPCSTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT idOrPopup, LPCSTR text);
// RemoveMenu keeps a removed popup alive; DeleteMenu destroys it.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// The item's previous MF_GRAYED/MF_DISABLED state, or -1 when there is no such item.
int EnableMenuItem(HMENU menu, UINT item, UINT flags);
// The item's previous MF_CHECKED state, or -1 when there is no such item.
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
// The item's flags; for a popup the number of its items is in the high byte. -1 (0xFFFF as
// UINT) when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);          // -1 for a handle that is no menu
UINT GetMenuItemID(HMENU menu, int position);  // 0xFFFF for a popup or a missing item
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int bufferSize, UINT flags);

namespace menus {

struct MenuEntry {
  std::string text;  // Windows-1252; '&' marks the mnemonic, '\t' starts the key text
  UINT id = 0;       // the command; 0 for separators and popups
  UINT flags = 0;    // MF_* state and kind bits
  HMENU popup = 0;   // the popup this item opens, when flags has MF_POPUP
};

// The items of a menu, in order; null for a handle that is no menu.
const std::vector<MenuEntry>* Entries(HMENU menu);

// Where command `id` is: the menu (the given one or a popup below it) and the position in it.
struct ItemPlace {
  HMENU menu = 0;
  int position = 0;
};
std::optional<ItemPlace> FindCommand(HMENU menu, UINT id);
// Where popup `popup` hangs: the menu (the given one or a popup below it) and its position.
std::optional<ItemPlace> FindPopup(HMENU menu, HMENU popup);

}  // namespace menus
