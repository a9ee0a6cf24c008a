/*
 * Keeps each menu as a vector of items in a handle table, with popups as menus of their own that a
 * parent item names by handle. Item calls first turn a position or a command id into a place, the
 * menu that really holds the item plus its index, and then read or change the entry there. A
 * search by command goes down into popups, so a call on a menu bar can change an item of a popup
 * below it. Loading a declared menu builds the same structure through the ordinary append call.
 */
#include "kernel/strings.h"
#include "user/resources.h"
#include "user/resources_internal.h"
#include "user/user_state.h"

namespace {

using menus::MenuEntry;
using Entries = std::vector<MenuEntry>;

// The range allows 2048 menus at once, and each popup counts as one.
struct MenuTable {
  resources::HandleTable<Entries, HMENU> menus{0x5000, 0x57FF};
};

resources::HandleTable<Entries, HMENU>& Menus() { return user::User().menus.Get<MenuTable>().menus; }

// The bits an item stores. MF_BYPOSITION is left out because it only says how to find the item,
// and AppendMenu adds it to every call.
constexpr UINT kItemFlagBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_POPUP | MF_SEPARATOR | MF_MENUBARBREAK | MF_MENUBREAK |
                               MF_BITMAP | MF_OWNERDRAW | MF_HELP;

// The item a call names: by position in this menu, or by command anywhere below it.
std::optional<menus::ItemPlace> PlaceOf(HMENU menu, UINT item, UINT flags) {
  if ((flags & MF_BYPOSITION) == 0) return menus::FindCommand(menu, item);
  const Entries* entries = Menus().Find(menu);
  if (entries == nullptr || item >= entries->size()) return std::nullopt;
  return menus::ItemPlace{menu, static_cast<int>(item)};
}

// The pointer leads into the vector of the menu that holds the item, so it is good only until
// items are inserted or removed there or the menu table changes.
MenuEntry* EntryOf(HMENU menu, UINT item, UINT flags) {
  const std::optional<menus::ItemPlace> place = PlaceOf(menu, item, flags);
  return place ? &(*Menus().Find(place->menu))[place->position] : nullptr;
}

MenuEntry MakeEntry(UINT flags, UINT idOrPopup, LPCSTR text) {
  MenuEntry entry;
  entry.flags = flags & kItemFlagBits;
  // One parameter carries either a popup handle or a command. A popup entry therefore keeps id 0,
  // and a separator drops the value altogether.
  if ((flags & MF_POPUP) != 0) {
    entry.popup = HMENU(idOrPopup);
  } else if ((flags & MF_SEPARATOR) == 0) {
    entry.id = idOrPopup;
  }
  // For bitmap and owner-drawn items `text` need not point to a string, so it is not read.
  if (text != nullptr && (flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) == 0) entry.text = text;
  return entry;
}

// A popup item must name a live menu.
bool PlaceableEntry(const MenuEntry& entry) {
  return (entry.flags & MF_POPUP) == 0 || Menus().Find(entry.popup) != nullptr;
}

// Where a new item goes: before `position` (by position or before the item with that command);
// 0xFFFF, or a command that is not there, appends.
std::pair<Entries*, std::size_t> InsertionPoint(HMENU menu, UINT position, UINT flags) {
  Entries* entries = Menus().Find(menu);
  if (entries == nullptr) return {nullptr, 0};
  // Clamping to the item count is what turns 0xFFFF into an append.
  if ((flags & MF_BYPOSITION) != 0) return {entries, std::min<std::size_t>(position, entries->size())};
  if (const std::optional<menus::ItemPlace> place = menus::FindCommand(menu, position)) {
    // The command may sit in a popup, in which case the new item goes into that popup and not into
    // `menu`.
    return {Menus().Find(place->menu), static_cast<std::size_t>(place->position)};
  }
  return {entries, entries->size()};
}

BOOL TakeOut(HMENU menu, UINT position, UINT flags, bool destroyPopup) {
  const std::optional<menus::ItemPlace> place = PlaceOf(menu, position, flags);
  if (!place) return FALSE;
  Entries& entries = *Menus().Find(place->menu);
  // Copied because the erase below destroys the entry, while its popup handle is still needed.
  // Erasing first also means the parent no longer names the popup when it is destroyed.
  const MenuEntry removed = entries[place->position];
  entries.erase(entries.begin() + place->position);
  if (destroyPopup && (removed.flags & MF_POPUP) != 0) DestroyMenu(removed.popup);
  return TRUE;
}

HMENU Build(const std::vector<resources::MenuItem>& items) {
  const HMENU menu = Menus().Add({});
  if (menu == 0) return 0;
  for (const resources::MenuItem& item : items) {
    UINT idOrPopup = item.id;
    if ((item.flags & MF_POPUP) != 0) {
      // A popup is built before its item is appended, since InsertMenu refuses a popup handle that
      // is not live. Once appended it belongs to `menu`, so on a failure destroying `menu` also
      // frees the popups built so far.
      idOrPopup = static_cast<UINT>(Build(item.items));
      if (idOrPopup == 0) {
        DestroyMenu(menu);
        return 0;
      }
    }
    AppendMenu(menu, item.flags, idOrPopup, item.text.c_str());
  }
  return menu;
}

}  // namespace

namespace menus {

const std::vector<MenuEntry>* Entries(HMENU menu) { return Menus().Find(menu); }

// Searches depth first in item order, and the first match wins when an id occurs twice: an item
// inside an earlier popup comes before a later item of the menu itself. Popup items and separators
// never match, not even for id 0.
std::optional<ItemPlace> FindCommand(HMENU menu, UINT id) {
  const std::vector<MenuEntry>* entries = Menus().Find(menu);
  if (entries == nullptr) return std::nullopt;
  for (std::size_t position = 0; position < entries->size(); ++position) {
    const MenuEntry& entry = (*entries)[position];
    if ((entry.flags & MF_POPUP) != 0) {
      if (std::optional<ItemPlace> inside = FindCommand(entry.popup, id)) return inside;
    } else if ((entry.flags & MF_SEPARATOR) == 0 && entry.id == id) {
      return ItemPlace{menu, static_cast<int>(position)};
    }
  }
  return std::nullopt;
}

std::optional<ItemPlace> FindPopup(HMENU menu, HMENU popup) {
  const std::vector<MenuEntry>* entries = Menus().Find(menu);
  if (entries == nullptr) return std::nullopt;
  for (std::size_t position = 0; position < entries->size(); ++position) {
    const MenuEntry& entry = (*entries)[position];
    if ((entry.flags & MF_POPUP) == 0) continue;
    // The item itself is compared before its popup is searched, so the result names the direct
    // parent of `popup`.
    if (entry.popup == popup) return ItemPlace{menu, static_cast<int>(position)};
    if (std::optional<ItemPlace> inside = FindPopup(entry.popup, popup)) return inside;
  }
  return std::nullopt;
}

}  // namespace menus

HMENU CreateMenu() { return Menus().Add({}); }
HMENU CreatePopupMenu() { return Menus().Add({}); }

BOOL DestroyMenu(HMENU menu) {
  Entries* entries = Menus().Find(menu);
  if (entries == nullptr) return FALSE;
  // The items are moved out and the handle freed before the popups are destroyed, so a popup that
  // leads back to this menu finds no menu and the recursion ends.
  const Entries held = std::move(*entries);
  Menus().Remove(menu);
  for (const MenuEntry& entry : held) {
    if ((entry.flags & MF_POPUP) != 0) DestroyMenu(entry.popup);
  }
  return TRUE;
}

BOOL IsMenu(HMENU menu) { return Menus().Find(menu) != nullptr ? TRUE : FALSE; }

BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text) {
  return InsertMenu(menu, 0xFFFF, flags | MF_BYPOSITION, idOrPopup, text);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idOrPopup, LPCSTR text) {
  const auto [entries, index] = InsertionPoint(menu, position, flags);
  // Nothing between finding the insertion point and inserting adds or removes a menu, so `entries`
  // stays valid.
  MenuEntry entry = MakeEntry(flags, idOrPopup, text);
  if (entries == nullptr || !PlaceableEntry(entry)) return FALSE;
  entries->insert(entries->begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
  return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT idOrPopup, LPCSTR text) {
  MenuEntry* entry = EntryOf(menu, position, flags);
  // The whole entry is replaced, so a state such as MF_CHECKED is lost unless `flags` repeats it.
  MenuEntry replacement = MakeEntry(flags, idOrPopup, text);
  if (entry == nullptr || !PlaceableEntry(replacement)) return FALSE;
  *entry = std::move(replacement);
  return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return TakeOut(menu, position, flags, false); }
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return TakeOut(menu, position, flags, true); }

int EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuEntry* entry = EntryOf(menu, item, flags);
  if (entry == nullptr) return -1;
  const int previous = static_cast<int>(entry->flags & (MF_GRAYED | MF_DISABLED));
  // Both bits are replaced together, and MF_ENABLED, being 0, clears them. An item with MF_GRAYED
  // given MF_DISABLED returns 1 and then holds 2.
  entry->flags = (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return previous;
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuEntry* entry = EntryOf(menu, item, flags);
  if (entry == nullptr) return -1;
  const int previous = static_cast<int>(entry->flags & MF_CHECKED);
  entry->flags = (entry->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  const MenuEntry* entry = EntryOf(menu, item, flags);
  if (entry == nullptr) return 0xFFFF;
  if ((entry->flags & MF_POPUP) == 0) return entry->flags;
  const int count = GetMenuItemCount(entry->popup);
  // A popup with 3 items and MF_GRAYED gives 0x0311: the count above, MF_POPUP and MF_GRAYED
  // below. Flags above the low byte are dropped to make room, and a popup handle that is no longer
  // a menu counts as 0 items.
  return static_cast<UINT>((std::max(count, 0) << 8) | (entry->flags & 0xFF));
}

HMENU GetSubMenu(HMENU menu, int position) {
  if (position < 0) return 0;
  const MenuEntry* entry = EntryOf(menu, static_cast<UINT>(position), MF_BYPOSITION);
  return entry != nullptr && (entry->flags & MF_POPUP) != 0 ? entry->popup : 0;
}

int GetMenuItemCount(HMENU menu) {
  const Entries* entries = Menus().Find(menu);
  return entries != nullptr ? static_cast<int>(entries->size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  if (position < 0) return 0xFFFF;
  const MenuEntry* entry = EntryOf(menu, static_cast<UINT>(position), MF_BYPOSITION);
  // A separator gives its stored id, 0, and not 0xFFFF.
  return entry != nullptr && (entry->flags & MF_POPUP) == 0 ? entry->id : 0xFFFF;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int bufferSize, UINT flags) {
  if (buffer == nullptr || bufferSize <= 0) return 0;
  const MenuEntry* entry = EntryOf(menu, item, flags);
  // A missing item still writes an empty string, so the buffer is terminated either way; long
  // texts are cut to bufferSize - 1 characters.
  lstrcpyn(buffer, entry != nullptr ? entry->text.c_str() : "", bufferSize);
  return lstrlen(buffer);
}

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
  const resources::Menu* declared = instance != 0 ? resources::FindMenu(name) : nullptr;
  return declared != nullptr ? Build(declared->items) : 0;
}
