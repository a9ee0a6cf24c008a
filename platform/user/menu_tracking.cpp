// Menu tracking. While it runs, the owner has the capture, so every mouse message comes here
// (read by its screen point), and keys are read before they are dispatched; everything else
// (painting, timers, posted messages) is dispatched as usual. The owner hears WM_INITMENU when
// tracking starts, WM_INITMENUPOPUP before each popup opens, WM_MENUSELECT as the selection
// moves and (0xFFFF, 0) when the menu closes, and then WM_COMMAND with the chosen item's id,
// posted, so that it comes after the menu has gone. A quit message ends tracking and is put
// back for the program's own loop.
#include "user/menu_tracking.h"

#include <optional>

#include "gdi/gdi.h"
#include "user/geometry.h"
#include "user/menu_layout.h"
#include "user/nonclient.h"
#include "user/system_menu.h"
#include "user/user_backend.h"
#include "user/user_state.h"
#include "user/window_placement.h"

namespace user {
namespace {

// The state of one tracking run, passed to each handler. `done` ends the loop, and `chosen` stays
// 0 unless a command was picked, so a cancelled menu leaves `done` set with nothing to post.
// Position -1 means no item in both barItem and popupItem.
struct Tracking {
  HWND owner = 0;
  HMENU bar = 0;  // 0 while the system menu is tracked
  int barItem = -1;
  HMENU popup = 0;
  HWND popupWindow = 0;
  int popupItem = -1;
  bool done = false;
  UINT chosen = 0;
  RECT systemBox{};      // the system menu box on the screen, while the system menu is tracked
  DWORD openedAt = 0;    // when the press that opened the system menu came
};

// The tracking under way, which lives on the stack of TrackMenuBar.
struct CurrentTracking {
  // Null when no tracking runs. The Track functions refuse to start while it is set, and must
  // clear it before their Tracking goes out of scope.
  Tracking* tracking = nullptr;
};

// Returns a reference, so the Track functions set and clear the pointer through it.
Tracking*& Current() { return User().menuTracking.Get<CurrentTracking>().tracking; }

// Null for a position out of range, so callers can pass -1 for "no item" without a check of their
// own.
const menus::MenuEntry* EntryOf(HMENU menu, int position) {
  const auto* entries = menus::Entries(menu);
  if (entries == nullptr || position < 0 || position >= static_cast<int>(entries->size())) return nullptr;
  return &(*entries)[static_cast<std::size_t>(position)];
}

// Draws at once into the window DC rather than waiting for a paint message, so the highlight
// follows the selection without delay.
void RepaintBar(const Tracking& tracking) {
  if (const Window* owner = Find(tracking.owner)) {
    HDC dc = GetWindowDC(tracking.owner);
    DrawMenuBarItems(dc, *owner, tracking.barItem);
    ReleaseDC(tracking.owner, dc);
  }
}

void RepaintPopup(const Tracking& tracking) {
  if (tracking.popupWindow == 0) return;
  HDC dc = GetDC(tracking.popupWindow);
  DrawPopupMenuItems(dc, tracking.popup, tracking.popupItem);
  ReleaseDC(tracking.popupWindow, dc);
}

void AnnounceSelection(const Tracking& tracking, HMENU menu, int position) {
  const menus::MenuEntry* entry = EntryOf(menu, position);
  if (entry == nullptr) return;
  // An item that opens a popup is reported by its menu handle, a command by its id. A selection of
  // -1 has no entry and sends nothing.
  const WPARAM item = (entry->flags & MF_POPUP) ? static_cast<WPARAM>(entry->popup) : entry->id;
  Send(tracking.owner, WM_MENUSELECT, item, MAKELONG(static_cast<WORD>(entry->flags | MF_HILITE), menu));
}

// Can be called when no popup is open; it then only resets the fields.
void ClosePopup(Tracking& tracking) {
  if (tracking.popupWindow != 0) DestroyWindow(tracking.popupWindow);
  tracking.popupWindow = 0;
  tracking.popup = 0;
  tracking.popupItem = -1;
}

void OpenPopup(Tracking& tracking) {
  // At most one popup is open: the old one goes first, even when the new item turns out to have
  // none.
  ClosePopup(tracking);
  const menus::MenuEntry* entry = EntryOf(tracking.bar, tracking.barItem);
  const Window* owner = Find(tracking.owner);
  if (entry == nullptr || owner == nullptr || !(entry->flags & MF_POPUP) || !IsSelectable(*entry)) return;
  Send(tracking.owner, WM_INITMENUPOPUP, static_cast<WPARAM>(entry->popup),
       MAKELONG(static_cast<WORD>(tracking.barItem), FALSE));
  // The owner's handler ran during the send and may have destroyed the window, so it is looked up
  // again.
  owner = Find(tracking.owner);
  if (owner == nullptr) return;
  RECT item{};
  // Laid out after WM_INITMENUPOPUP, so changes the handler made to the bar are taken into
  // account.
  for (const MenuItemBox& box : MenuBarItems(*owner)) {
    if (box.position == tracking.barItem) item = box.rect;
  }
  const POINT origin = WindowOriginOnScreen(*owner);
  const SIZE size = PopupMenuSize(entry->popup);
  const int border = GetSystemMetrics(SM_CXBORDER);
  // Set before the window exists, so OpenPopupMenu already names the menu when the window is
  // created and shown.
  tracking.popup = entry->popup;
  // The size adds the border on both sides to the client size. The box ends one row above the
  // bar's bottom, so the extra 1 puts the popup just below the dividing line: a bar ending at 40
  // has boxes ending at 39 and the popup at 40.
  tracking.popupWindow = CreateWindow(kPopupMenuClass, "", WS_POPUP | WS_BORDER, origin.x + item.left,
                                      origin.y + item.bottom + 1, size.cx + 2 * border, size.cy + 2 * border,
                                      tracking.owner, 0, 0, nullptr);
  // Shown without activation, so the owner stays the active window.
  ShowWindow(tracking.popupWindow, SW_SHOWNA);
}

void SelectBarItem(Tracking& tracking, int position, bool open) {
  // Mouse moves over an item whose popup is already open stop here; otherwise each move would
  // close and rebuild the popup.
  if (position == tracking.barItem && (tracking.popupWindow != 0) == open) return;
  tracking.barItem = position;
  RepaintBar(tracking);
  // Announced before the popup opens, so the owner hears WM_MENUSELECT for the bar item ahead of
  // WM_INITMENUPOPUP.
  AnnounceSelection(tracking, tracking.bar, position);
  if (open) {
    OpenPopup(tracking);
  } else {
    ClosePopup(tracking);
  }
}

void SelectPopupItem(Tracking& tracking, int position) {
  // Repeated moves within one item neither repaint nor announce again. Going to -1 clears the
  // highlight.
  if (position == tracking.popupItem) return;
  tracking.popupItem = position;
  RepaintPopup(tracking);
  AnnounceSelection(tracking, tracking.popup, position);
}

// Chooses an item: a popup on the bar opens, a command ends tracking.
void Choose(Tracking& tracking, HMENU menu, int position) {
  const menus::MenuEntry* entry = EntryOf(menu, position);
  // Choosing a grayed item, a separator or no item does nothing, and the menu stays open.
  if (entry == nullptr || !IsSelectable(*entry)) return;
  if (entry->flags & MF_POPUP) {
    if (menu == tracking.bar) SelectBarItem(tracking, position, true);
    return;
  }
  // Only recorded here. The Track function posts it once the loop has ended and the popup is
  // closed.
  tracking.chosen = entry->id;
  tracking.done = true;
}

// The next selectable position after `from` going by `step`, wrapping; -1 when there is none.
int NextSelectable(HMENU menu, int from, int step) {
  const auto* entries = menus::Entries(menu);
  if (entries == nullptr || entries->empty()) return -1;
  const int count = static_cast<int>(entries->size());
  // Runs up to `count`, so `from` itself is tried last and a lone selectable item finds itself
  // again.
  for (int i = 1; i <= count; ++i) {
    // The remainder of a negative number is negative in C++, hence the added count. With 3 items,
    // going by -1 from 0 gives -1, then 2; going by 1 from -1 gives 0, the first item.
    const int position = ((from + step * i) % count + count) % count;
    if (IsSelectable((*entries)[static_cast<std::size_t>(position)])) return position;
  }
  return -1;
}

int BarItemAt(const Tracking& tracking, POINT screen) {
  const Window* owner = Find(tracking.owner);
  // While the system menu is tracked no bar item is ever hit, so the bar does not react to the
  // mouse.
  if (owner == nullptr || tracking.bar == 0) return -1;
  const POINT origin = WindowOriginOnScreen(*owner);
  return ItemAt(MenuBarItems(*owner), POINT{screen.x - origin.x, screen.y - origin.y});
}

int PopupItemAt(const Tracking& tracking, POINT screen) {
  const Window* popup = Find(tracking.popupWindow);
  if (popup == nullptr) return -1;
  const POINT origin = ClientOriginOnScreen(*popup);
  const int position = ItemAt(PopupMenuItems(tracking.popup), POINT{screen.x - origin.x, screen.y - origin.y});
  const menus::MenuEntry* entry = EntryOf(tracking.popup, position);
  // A separator has a box but counts as no item. A grayed item does count, so it can be
  // highlighted, and a press on it does not close the menu.
  return entry != nullptr && !(entry->flags & MF_SEPARATOR) ? position : -1;
}

// Compared with the unsigned difference of two message times, which stays right when the tick
// count wraps. For a menu opened at 1000, a second press at 1400 chooses Close and one at 1600
// only dismisses the menu.
constexpr DWORD kDoubleClickMs = 500;

int ClosePosition(const Tracking& tracking) {
  const std::optional<menus::ItemPlace> close = menus::FindCommand(tracking.popup, SC_CLOSE);
  // The command may be found in a nested menu, where its position would mean nothing here; -1 then
  // makes Choose do nothing.
  return close && close->menu == tracking.popup ? close->position : -1;
}

void OnMouse(Tracking& tracking, MSG msg) {
  // Presses on the bar made before the capture came as non-client messages; they count alike.
  if (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK) {
    // The non-client mouse messages run in the same order as the client ones, so one offset maps
    // them all: WM_NCLBUTTONDOWN becomes WM_LBUTTONDOWN.
    msg.message += WM_MOUSEMOVE - WM_NCMOUSEMOVE;
    // A non-client message carries a hit-test code in wParam, not button flags, so the left button
    // is read from the key state.
    msg.wParam = GetKeyState(VK_LBUTTON) < 0 ? MK_LBUTTON : 0;
  }
  const int barItem = BarItemAt(tracking, msg.pt);
  const int popupItem = PopupItemAt(tracking, msg.pt);
  switch (msg.message) {
    case WM_MOUSEMOVE:
      if (barItem >= 0) SelectBarItem(tracking, barItem, true);
      // With the button up, leaving the popup clears the highlight; while it is held, the last
      // item stays selected.
      if (tracking.popupWindow != 0 && (popupItem >= 0 || !(msg.wParam & MK_LBUTTON))) {
        SelectPopupItem(tracking, popupItem);
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (tracking.bar == 0 && rects::Contains(tracking.systemBox, msg.pt)) {
        // The second press of a double click on the box closes the window, as the box always did.
        if (msg.time - tracking.openedAt <= kDoubleClickMs) Choose(tracking, tracking.popup, ClosePosition(tracking));
        // Ends the menu for a late press too; `chosen` is then still 0 and nothing is posted.
        tracking.done = true;
      } else if (barItem >= 0) {
        SelectBarItem(tracking, barItem, true);
      } else if (popupItem < 0) {
        tracking.done = true;  // a click outside the menu closes it
      }
      break;
    case WM_LBUTTONUP:
      // Commands are chosen on release, so both press-drag-release and two separate clicks work.
      // Release over a bar item with a popup does nothing, which keeps the menu open after the
      // click that opened it.
      if (popupItem >= 0) {
        Choose(tracking, tracking.popup, popupItem);
      } else if (barItem >= 0 && !(EntryOf(tracking.bar, barItem)->flags & MF_POPUP)) {
        Choose(tracking, tracking.bar, barItem);
      }
      break;
    default: break;
  }
}

void OnKey(Tracking& tracking, UINT key) {
  const bool open = tracking.popupWindow != 0;
  switch (key) {
    case VK_ESCAPE:
      // On the bar the first Escape closes the popup and keeps the item selected, and the second
      // ends tracking. The system menu has no bar to fall back to and ends at once.
      if (open && tracking.bar != 0) {
        SelectBarItem(tracking, tracking.barItem, false);
      } else {
        tracking.done = true;
      }
      break;
    case VK_MENU:
    case VK_F10: tracking.done = true; break;
    case VK_LEFT:
    case VK_RIGHT:
      if (tracking.bar == 0) break;
      // Passing `open` on keeps the state: with a popup showing, the neighbour's popup opens;
      // otherwise only the highlight moves.
      SelectBarItem(tracking, NextSelectable(tracking.bar, tracking.barItem, key == VK_LEFT ? -1 : 1), open);
      break;
    case VK_UP:
    case VK_DOWN:
      // With the bar item selected but closed, either arrow opens its popup with no item
      // highlighted yet.
      if (!open && tracking.bar != 0) {
        SelectBarItem(tracking, tracking.barItem, true);
      } else {
        SelectPopupItem(tracking, NextSelectable(tracking.popup, tracking.popupItem, key == VK_UP ? -1 : 1));
      }
      break;
    case VK_RETURN:
      if (open && tracking.popupItem >= 0) {
        Choose(tracking, tracking.popup, tracking.popupItem);
      } else {
        Choose(tracking, tracking.bar, tracking.barItem);
      }
      break;
    default: break;
  }
}

void OnCharacter(Tracking& tracking, char character) {
  // An open popup takes the letters; the bar answers only while none is open.
  const HMENU menu = tracking.popupWindow != 0 ? tracking.popup : tracking.bar;
  const int position = ItemWithMnemonic(menu, character);
  if (position < 0) {
    Backend().Beep(0);
    return;
  }
  Choose(tracking, menu, position);
}

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

void RunLoop(Tracking& tracking) {
  // The owner is looked up on each pass, because a message dispatched in the last one may have
  // destroyed it.
  while (!tracking.done && Find(tracking.owner) != nullptr) {
    MSG msg;
    if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
      WaitMessage();
      continue;
    }
    if (msg.message == WM_QUIT) {
      // Posted again with the same exit code. Returning at once matters: another pass would take
      // the message out and post it again without end.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (IsMouseMessage(msg.message) || (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK)) {
      OnMouse(tracking, msg);
    } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      OnKey(tracking, msg.wParam);
      // Turns the key into the WM_CHAR or WM_SYSCHAR that a later pass hands to OnCharacter. The
      // key message itself is not dispatched, so the focus window does not see it.
      TranslateMessage(&msg);
    } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
      // Leaves out space and control characters, such as those from Return and Escape, which would
      // only beep.
      if (msg.wParam > ' ') OnCharacter(tracking, static_cast<char>(msg.wParam));
    } else if (msg.message != WM_KEYUP && msg.message != WM_SYSKEYUP) {
      // Key releases are dropped here rather than dispatched.
      DispatchMessage(&msg);
    }
  }
}

}  // namespace

void TrackMenuBar(HWND topLevel, int item, bool open) {
  const Window* window = Find(topLevel);
  if (Current() != nullptr || window == nullptr || window->menu == 0 || menus::Entries(window->menu) == nullptr) return;
  Tracking tracking;
  tracking.owner = topLevel;
  tracking.bar = window->menu;
  // Set before the first message goes out, so a handler that tries to start tracking again is
  // turned away.
  Current() = &tracking;
  Send(topLevel, WM_INITMENU, static_cast<WPARAM>(tracking.bar), 0);
  SetCapture(topLevel);
  // A negative `item` means the first selectable one: the search starts from -1 and so tries
  // position 0 first.
  SelectBarItem(tracking, item >= 0 ? item : NextSelectable(tracking.bar, -1, 1), open);
  RunLoop(tracking);
  ClosePopup(tracking);
  // Cleared before the closing messages, so the owner's handlers already find no menu under way.
  Current() = nullptr;
  // Released only if the owner still has it; a handler may have given the capture to another
  // window.
  if (GetCapture() == topLevel) ReleaseCapture();
  if (Find(topLevel) == nullptr) return;
  // Repaints the bar with no item lit.
  tracking.barItem = -1;
  RepaintBar(tracking);
  Send(topLevel, WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0));
  if (tracking.chosen != 0) PostMessage(topLevel, WM_COMMAND, tracking.chosen, 0);
}

void TrackSystemMenu(HWND topLevel, bool firstSelected) {
  const Window* window = Find(topLevel);
  const HMENU menu = SystemMenuFor(topLevel);
  if (Current() != nullptr || window == nullptr || menu == 0) return;
  Tracking tracking;
  tracking.owner = topLevel;
  // The popup is set from the start and `bar` stays 0, which is how the handlers tell this case
  // from the menu bar.
  tracking.popup = menu;
  // The time of the message being handled, from which OnMouse measures a double click.
  tracking.openedAt = GetMessageTime();
  Current() = &tracking;
  Send(topLevel, WM_INITMENU, static_cast<WPARAM>(menu), 0);
  Send(topLevel, WM_INITMENUPOPUP, static_cast<WPARAM>(menu), MAKELONG(0, TRUE));
  // Both handlers have run by now, so the window and the menu are checked again before the popup
  // is built.
  window = Find(topLevel);
  if (window != nullptr && IsMenu(menu)) {
    // Under the system menu box; at the client area's corner when the host draws the frame.
    const RECT box = SystemMenuBoxRect(*window);
    const POINT origin = WindowOriginOnScreen(*window);
    const POINT corner = window->hostFramed ? ClientOriginOnScreen(*window) : POINT{origin.x + box.left, origin.y + box.bottom + 1};
    // In screen coordinates, since OnMouse compares it with msg.pt.
    tracking.systemBox = RECT{origin.x + box.left, origin.y + box.top, origin.x + box.right, origin.y + box.bottom};
    const SIZE size = PopupMenuSize(menu);
    const int border = GetSystemMetrics(SM_CXBORDER);
    tracking.popupWindow = CreateWindow(kPopupMenuClass, "", WS_POPUP | WS_BORDER, corner.x, corner.y,
                                        size.cx + 2 * border, size.cy + 2 * border, topLevel, 0, 0, nullptr);
    ShowWindow(tracking.popupWindow, SW_SHOWNA);
    SetCapture(topLevel);
    if (firstSelected) SelectPopupItem(tracking, NextSelectable(menu, -1, 1));
    RunLoop(tracking);
  }
  // Also runs when the popup was never created, and then just resets the fields.
  ClosePopup(tracking);
  Current() = nullptr;
  if (GetCapture() == topLevel) ReleaseCapture();
  if (Find(topLevel) == nullptr) return;
  Send(topLevel, WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0));
  if (tracking.chosen != 0) PostMessage(topLevel, WM_SYSCOMMAND, tracking.chosen, 0);
}

int HighlightedBarItem(HWND window) {
  const Tracking* tracking = Current();
  // Only the owner's bar shows a highlight; other windows painted meanwhile get -1.
  return tracking != nullptr && tracking->owner == window ? tracking->barItem : -1;
}

// 0 without tracking, and also while a bar item is selected with its popup closed.
HMENU OpenPopupMenu() { return Current() != nullptr ? Current()->popup : 0; }

int HighlightedPopupItem() { return Current() != nullptr ? Current()->popupItem : -1; }

}  // namespace user
