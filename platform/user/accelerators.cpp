#include "user/accelerators.h"

#include <algorithm>

#include "user/accelerators_tables.h"
#include "user/resources_menu.h"
#include "user/user.h"

namespace {

bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// Virtual-key entries match key presses with exactly the modifiers they name; character
// entries match the character typed (with Alt held, the system character).
bool Matches(const resources::Accelerator& entry, const MSG& message) {
  if ((entry.flags & FVIRTKEY) != 0) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    return entry.key == message.wParam && ((entry.flags & FSHIFT) != 0) == Held(VK_SHIFT) &&
           ((entry.flags & FCONTROL) != 0) == Held(VK_CONTROL) && ((entry.flags & FALT) != 0) == Held(VK_MENU);
  }
  const UINT characterMessage = (entry.flags & FALT) != 0 ? WM_SYSCHAR : WM_CHAR;
  return message.message == characterMessage && entry.key == message.wParam;
}

// Lets the program bring the menu up to date, as before the menu opens, and tells whether
// the command's item then takes it.
bool MenuItemTakesCommand(HWND window, WORD command) {
  const HMENU menu = GetMenu(window);
  const std::optional<menus::ItemPlace> item = menus::FindCommand(menu, command);
  if (!item) return true;
  SendMessage(window, WM_INITMENU, static_cast<WPARAM>(menu), 0);
  if (const std::optional<menus::ItemPlace> popup = menus::FindPopup(menu, item->menu)) {
    SendMessage(window, WM_INITMENUPOPUP, static_cast<WPARAM>(item->menu),
                MAKELONG(static_cast<WORD>(popup->position), 0));
  }
  const UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
  return state != 0xFFFF && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

}  // namespace

// FNOINVERT asks that the menu bar not flash its popup's title; the bar shows no such flash.
int TranslateAccelerator(HWND window, HACCEL table, const MSG* message) {
  const std::vector<resources::Accelerator>* entries = resources::AcceleratorEntries(table);
  if (entries == nullptr || message == nullptr || !IsWindow(window)) return FALSE;
  const auto entry = std::ranges::find_if(*entries, [message](const auto& each) { return Matches(each, *message); });
  if (entry == entries->end()) return FALSE;
  // A grayed or disabled item takes the key without carrying out its command.
  if (MenuItemTakesCommand(window, entry->command)) {
    SendMessage(window, WM_COMMAND, entry->command, MAKELONG(0, 1));
  }
  return TRUE;
}
