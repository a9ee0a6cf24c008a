// The "listbox" class: a list of texts with one selected, sorted or in the order given.
//
// A list box made with WS_VSCROLL shows its scroll bar while there are more items than fit.
#include <algorithm>
#include <cstring>

#include "gdi/gdi.h"
#include "user/controls/child_scroll_bar.h"
#include "user/controls/combobox/dropped_list.h"
#include "user/controls/control_drawing.h"
#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/controls.h"
#include "user/controls/instance_table.h"
#include "user/controls/listbox/directory_listing.h"
#include "user/controls/listbox/list_items.h"
#include "user/user.h"
#include "user/user_state.h"

namespace controls {

namespace {

constexpr int kTextMargin = 2;

// What one list box keeps between messages. `selected` and `hot` are item indexes or -1, and `top`
// is the index of the first item shown; code that adds or removes items must bring all three back
// into line (AdjustForInsert, AdjustForRemove, ContentsChanged). A nonzero `combo` switches the
// mouse handling to that of a dropped-down list.
struct ListBoxState {
  ListItems items;
  int selected = -1;
  int top = 0;
  int hot = -1;  // dropped-down list of a combo box: the item under the mouse
  HFONT font = 0;
  bool focused = false;
  // True from a press on an item until the release or the loss of focus, while the list holds the
  // capture.
  bool tracking = false;
  ChildScrollBar scrollBar;
  HWND combo = 0;  // the combo box this list drops down for
  bool takesFocus = true;
  bool fitting = false;  // making itself whole items high
};

InstanceTable<ListBoxState>& ListBoxes() { return user::User().listBoxes.Get<InstanceTable<ListBoxState>>(); }

bool Notifies(HWND window) { return (StyleOf(window) & LBS_NOTIFY) != 0; }

// Measured anew on each call from the current font, so nothing has to be updated when the font
// changes. At least 1, because callers divide by it.
int ItemHeight(HWND window, const ListBoxState& state) {
  const ControlDC dc(window, state.font);
  TEXTMETRIC metrics;
  GetTextMetrics(dc.get(), &metrics);
  return std::max(1, metrics.tmHeight);
}

// The client area without the scroll bar's strip; painting and hit tests both use it, so they
// agree on where items are.
RECT ItemArea(HWND window, const ListBoxState& state) {
  RECT client;
  GetClientRect(window, &client);
  client.right -= state.scrollBar.Width();
  return client;
}

int VisibleItems(HWND window, const ListBoxState& state) {
  const RECT area = ItemArea(window, state);
  // Counts whole items: a height of 100 with items of 16 gives 6. At least 1, so that paging and
  // KeepInView still move in a very low list.
  return std::max(1, (area.bottom - area.top) / ItemHeight(window, state));
}

int MaxTop(HWND window, const ListBoxState& state) {
  return std::max(0, state.items.Count() - VisibleItems(window, state));
}

void PlaceScrollBar(HWND window, ListBoxState& state) {
  if (!state.scrollBar.Exists()) return;
  RECT client;
  GetClientRect(window, &client);
  // With a client height of 100 and items of 16, 6 items (96) need no bar and 7 (112) do, with a
  // range of 0 to 1.
  const bool needed = state.items.Count() * ItemHeight(window, state) > client.bottom;
  state.scrollBar.Update(window, needed, needed ? MaxTop(window, state) : 0, state.top);
}

void SetTop(HWND window, ListBoxState& state, int top) {
  // Callers may pass a position out of range, as OnScroll does at either end; it is clamped here,
  // and an unchanged top costs no redraw.
  top = std::clamp(top, 0, MaxTop(window, state));
  if (top == state.top) return;
  state.top = top;
  PlaceScrollBar(window, state);
  RedrawNow(window);
}

// Scrolls by the least that shows the item. With 6 visible from top 0, item 8 moves the top to 3,
// which shows 3 to 8. An index of -1, no selection, scrolls nothing.
void KeepInView(HWND window, ListBoxState& state, int index) {
  if (index < 0) return;
  const int visible = VisibleItems(window, state);
  if (index < state.top) {
    SetTop(window, state, index);
  } else if (index >= state.top + visible) {
    SetTop(window, state, index - visible + 1);
  }
}

// To be called after items are added or removed, once `selected` has been adjusted. The hot index
// may now mean another item, so it is dropped, and the top is pulled back if the list became too
// short for it. LBS_NOREDRAW holds back the drawing but not the bookkeeping.
void ContentsChanged(HWND window, ListBoxState& state) {
  state.hot = -1;
  state.top = std::min(state.top, MaxTop(window, state));
  PlaceScrollBar(window, state);
  if (!(StyleOf(window) & LBS_NOREDRAW)) RedrawNow(window);
}

// Sets the selection without telling the parent, as LB_SETCURSEL and LB_SELECTSTRING need;
// SelectByUser adds the notification. `index` must be valid or -1. The hot item is cleared first
// because OnPaint prefers it to the selection.
void Select(HWND window, ListBoxState& state, int index) {
  state.hot = -1;
  if (index == state.selected) return;
  state.selected = index;
  KeepInView(window, state, index);
  RedrawNow(window);
}

// A selection made by the user, which the parent hears of.
void SelectByUser(HWND window, ListBoxState& state, int index) {
  if (!state.items.Valid(index) || index == state.selected) return;
  Select(window, state, index);
  // Sent last, when the state is already up to date: the parent may query or even destroy the list
  // while it handles this.
  if (Notifies(window)) NotifyParent(window, LBN_SELCHANGE);
}

// The highlight is tested first, so a highlighted item of a disabled list keeps the highlight
// colours. Other items are drawn on the background OnPaint has already filled. The colours are put
// back so that one item's do not carry over to the next.
void PaintItem(HDC dc, const RECT& rect, const ListItem& item, bool highlighted, bool focus, bool enabled) {
  const COLORREF oldText = GetTextColor(dc);
  const COLORREF oldBack = GetBkColor(dc);
  if (highlighted) {
    FillSystemColor(dc, rect, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  } else if (!enabled) {
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  }
  TextOut(dc, rect.left + kTextMargin, rect.top, item.text.c_str(), static_cast<int>(item.text.size()));
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBack);
  if (focus) DrawFocusRect(dc, &rect);
}

LRESULT OnPaint(HWND window, const ListBoxState& state) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  if (state.font != 0) SelectObject(dc, state.font);
  const RECT area = ItemArea(window, state);
  const HBRUSH brush = ControlColor(window, dc, CTLCOLOR_LISTBOX, state.combo);
  FillRect(dc, &area, brush);
  const int height = ItemHeight(window, state);
  // In a dropped-down list the item under the mouse takes the highlight from the selection until
  // `hot` is cleared.
  const int highlighted = state.hot >= 0 ? state.hot : state.selected;
  const bool enabled = IsWindowEnabled(window) != FALSE;
  for (int index = state.top; index < state.items.Count(); ++index) {
    const int y = area.top + (index - state.top) * height;
    // Stops at the first item wholly below the area, so one that is partly cut off is still drawn.
    if (y >= area.bottom) break;
    const RECT rect{area.left, y, area.right, y + height};
    PaintItem(dc, rect, state.items.At(index), index == highlighted, state.focused && index == state.selected,
              enabled);
  }
  EndPaint(window, &paint);
  return 0;
}

// The item under a client point; -1 outside the items.
int ItemAt(HWND window, const ListBoxState& state, POINT point) {
  const RECT area = ItemArea(window, state);
  if (!PtInRect(&area, point)) return -1;
  // With top 2 and items of 16, a point at y 40 falls on item 4. Blank space below the last item
  // gives -1.
  const int index = state.top + (point.y - area.top) / ItemHeight(window, state);
  return state.items.Valid(index) ? index : -1;
}

// The nearest item to a point, for a drag that leaves the list above or below.
int NearestItem(HWND window, const ListBoxState& state, POINT point) {
  const RECT area = ItemArea(window, state);
  // A point above the area gives the item before the top one, so each mouse move there scrolls up
  // by one. The list must not be empty, or the clamp below would get an upper bound of -1;
  // OnMouseMove sees to that.
  const int row = point.y < area.top ? -1 : (point.y - area.top) / ItemHeight(window, state);
  return std::clamp(state.top + row, 0, state.items.Count() - 1);
}

bool OnScrollBar(const ListBoxState& state, HWND window, POINT point) {
  if (state.scrollBar.Width() == 0) return false;
  RECT client;
  GetClientRect(window, &client);
  return PtInRect(&client, point) && point.x >= ItemArea(window, state).right;
}

// A press on the scroll bar of a list that holds the mouse: the scroll bar takes it over and
// hands it back when it has done (SB_ENDSCROLL).
void PassPressToScrollBar(HWND window, const ListBoxState& state, POINT point) {
  // The list's capture is released first, so that the scroll bar can take its own. The point is
  // then mapped because WM_LBUTTONDOWN carries coordinates of the window that receives it.
  ReleaseCapture();
  MapWindowPoints(window, state.scrollBar.handle(), &point, 1);
  SendMessage(state.scrollBar.handle(), WM_LBUTTONDOWN, MK_LBUTTON,
              MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

LRESULT OnSetFont(HWND window, ListBoxState& state, WPARAM font, LPARAM redraw) {
  state.font = static_cast<HFONT>(font);
  // Another font means another item height, and so another scroll range.
  PlaceScrollBar(window, state);
  if (LOWORD(redraw)) RedrawNow(window);
  return 0;
}

// A press on an item of a dropped-down list highlights it and no more; the choice is made on
// release, in OnButtonUp. A press on neither the scroll bar nor an item, blank space below the
// last one included, goes to the combo box as PressOutside.
LRESULT OnComboButtonDown(HWND window, ListBoxState& state, POINT point) {
  if (OnScrollBar(state, window, point)) {
    PassPressToScrollBar(window, state, point);
    return 0;
  }
  const int index = ItemAt(window, state, point);
  if (index >= 0) {
    state.hot = index;
    RedrawNow(window);
    return 0;
  }
  ComboListEvent(state.combo, ListEvent::PressOutside);
  return 0;
}

LRESULT OnButtonDown(HWND window, ListBoxState& state, LPARAM lParam) {
  const POINT point = PointOf(lParam);
  if (state.combo != 0) return OnComboButtonDown(window, state, point);
  if (!state.focused && state.takesFocus) SetFocus(window);
  // SetFocus runs other handlers, which may have destroyed the window or emptied the list, so both
  // are checked after it. `state` itself stays alive through the pointer Dispatch holds.
  if (!IsWindow(window) || state.items.Count() == 0) return 0;
  const int index = ItemAt(window, state, point);
  if (index < 0) return 0;
  state.tracking = true;
  // The capture keeps mouse moves coming when a drag leaves the list. It is taken before
  // SelectByUser, whose notification may run the parent's code.
  SetCapture(window);
  SelectByUser(window, state, index);
  return 0;
}

LRESULT OnMouseMove(HWND window, ListBoxState& state, LPARAM lParam) {
  if (state.items.Count() == 0) return 0;
  const POINT point = PointOf(lParam);
  if (state.combo != 0) {
    // A dropped-down list highlights what is under the mouse, held or not.
    const int index = ItemAt(window, state, point);
    // Off the items the last hot item stays highlighted, and moves within one item cause no
    // redraw.
    if (index >= 0 && index != state.hot) {
      state.hot = index;
      RedrawNow(window);
    }
    return 0;
  }
  if (state.tracking) SelectByUser(window, state, NearestItem(window, state, point));
  return 0;
}

LRESULT OnButtonUp(HWND window, ListBoxState& state, LPARAM lParam) {
  // A dropped-down list takes a release on an item as the choice, also when the button went
  // down on the combo box's field and was dragged into the list.
  if (state.combo != 0) {
    if (ItemAt(window, state, PointOf(lParam)) >= 0) ComboListEvent(state.combo, ListEvent::Chosen);
    return 0;
  }
  if (!state.tracking) return 0;
  state.tracking = false;
  ReleaseCapture();
  return 0;
}

LRESULT OnDoubleClick(HWND window, ListBoxState& state, LPARAM lParam) {
  // The second press of a quick pair arrives as a double click; a dropped-down list treats it as
  // another press.
  if (state.combo != 0) return OnButtonDown(window, state, lParam);
  if (ItemAt(window, state, PointOf(lParam)) >= 0 && Notifies(window)) NotifyParent(window, LBN_DBLCLK);
  return 0;
}

// The item a navigation key leads to from the selection.
int KeyTarget(HWND window, const ListBoxState& state, WPARAM key) {
  const int last = state.items.Count() - 1;
  // One item less than a page, so that a line of the old page stays in view: with 6 visible, Page
  // Down goes from item 2 to item 7.
  const int page = std::max(1, VisibleItems(window, state) - 1);
  const int from = state.selected;
  switch (key) {
    case VK_UP:
    // With nothing selected, the arrow keys start at the first item.
    case VK_LEFT: return from < 0 ? 0 : std::max(0, from - 1);
    case VK_DOWN:
    case VK_RIGHT: return from < 0 ? 0 : std::min(last, from + 1);
    case VK_HOME: return 0;
    case VK_END: return last;
    case VK_PRIOR: return std::max(0, from - page);
    // No selection counts as item 0 here, so that -1 does not shorten the step.
    case VK_NEXT: return std::min(last, std::max(0, from) + page);
    // -1 marks a key that does not navigate, which OnKeyDown ignores.
    default: return -1;
  }
}

LRESULT OnKeyDown(HWND window, ListBoxState& state, WPARAM key) {
  // KeyTarget needs at least one item: in an empty list its `last` would be -1.
  if (state.items.Count() == 0) return 0;
  const int target = KeyTarget(window, state, key);
  if (target >= 0) SelectByUser(window, state, target);
  return 0;
}

// A letter selects the next item that starts with it.
LRESULT OnChar(HWND window, ListBoxState& state, WPARAM code) {
  // Control codes such as Enter, Tab and Backspace are not searched for.
  if (code < 0x20) return 0;
  const char c = static_cast<char>(code);
  // The search starts after the selection and goes round, so typing the same letter again steps
  // through the items that begin with it.
  const int found = state.items.FindPrefix(state.selected, std::string_view(&c, 1));
  if (found >= 0) SelectByUser(window, state, found);
  return 0;
}

LRESULT OnFocus(HWND window, ListBoxState& state, bool gained) {
  state.focused = gained;
  // Losing the focus in the middle of a drag ends it; otherwise later mouse moves would go on
  // changing the selection.
  if (!gained && state.tracking) {
    state.tracking = false;
    ReleaseCapture();
  }
  RedrawNow(window);
  NotifyParent(window, gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
  return 0;
}

LRESULT OnScroll(HWND window, ListBoxState& state, WPARAM code, LPARAM lParam) {
  const int page = std::max(1, VisibleItems(window, state) - 1);
  switch (code) {
    case SB_LINEUP: SetTop(window, state, state.top - 1); break;
    case SB_LINEDOWN: SetTop(window, state, state.top + 1); break;
    case SB_PAGEUP: SetTop(window, state, state.top - page); break;
    case SB_PAGEDOWN: SetTop(window, state, state.top + page); break;
    case SB_TOP: SetTop(window, state, 0); break;
    case SB_BOTTOM: SetTop(window, state, MaxTop(window, state)); break;
    case SB_THUMBTRACK:
    // The position comes in the low word of lParam and is read as signed; SetTop clamps it.
    case SB_THUMBPOSITION: SetTop(window, state, static_cast<short>(LOWORD(lParam))); break;
    case SB_ENDSCROLL:
      // PassPressToScrollBar gave the capture up, and a dropped-down list needs it again to hear
      // of presses outside itself.
      if (state.combo != 0) SetCapture(window);  // back from the scroll bar
      break;
    default: break;
  }
  return 0;
}

LRESULT CopyText(const ListBoxState& state, WPARAM index, LPARAM buffer) {
  if (!state.items.Valid(index) || buffer == 0) return LB_ERR;
  const std::string& text = state.items.At(index).text;
  // Copies the closing NUL too, so the buffer must hold one byte more than LB_GETTEXTLEN reports.
  // The returned length leaves the NUL out.
  std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

// Keeps the same text selected when one goes in at or before it: with item 3 selected, an
// insertion at 1 makes it 4. No selection (-1) is below any index and stays.
void AdjustForInsert(ListBoxState& state, int index) {
  if (state.selected >= index) ++state.selected;
}

// Removing the selected item leaves nothing selected; removing an earlier one moves the index down
// by one.
void AdjustForRemove(ListBoxState& state, int index) {
  if (state.selected == index) {
    state.selected = -1;
  } else if (state.selected > index) {
    --state.selected;
  }
}

const char* TextOf(LPARAM lParam) {
  const auto* text = reinterpret_cast<const char*>(lParam);
  return text != nullptr ? text : "";
}

// Reads the low 16 bits as signed, so that 0xFFFF means -1: the end for LB_INSERTSTRING, the start
// for the searches, no selection for LB_SETCURSEL.
int SignedIndex(WPARAM wParam) { return static_cast<short>(wParam); }

// Answers the LB_ messages that HandleMessage names one by one, so a new one needs a case in both
// places. Changes to the items follow one order: the items, then the selection, then
// ContentsChanged.
LRESULT OnListMessage(HWND window, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  ListItems& items = state.items;
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      const int index = message == LB_ADDSTRING ? items.Add(TextOf(lParam))
                                                : items.Insert(SignedIndex(wParam), TextOf(lParam));
      if (index < 0) return LB_ERR;
      AdjustForInsert(state, index);
      ContentsChanged(window, state);
      return index;
    }
    case LB_DELETESTRING:
      if (!items.Remove(SignedIndex(wParam))) return LB_ERR;
      AdjustForRemove(state, SignedIndex(wParam));
      ContentsChanged(window, state);
      return items.Count();
    case LB_RESETCONTENT:
      items.Clear();
      state.selected = -1;
      state.top = 0;
      ContentsChanged(window, state);
      return LB_OKAY;
    case LB_SETCURSEL: {
      const int index = SignedIndex(wParam);
      // An invalid index clears the selection and returns LB_ERR, also when -1 was passed on
      // purpose to clear it.
      Select(window, state, items.Valid(index) ? index : -1);
      return items.Valid(index) ? index : LB_ERR;
    }
    case LB_GETCURSEL: return state.selected;
    case LB_GETCOUNT: return items.Count();
    case LB_GETTEXT: return CopyText(state, wParam, lParam);
    case LB_GETTEXTLEN:
      return items.Valid(SignedIndex(wParam))
                 ? static_cast<LRESULT>(items.At(SignedIndex(wParam)).text.size())
                 : LB_ERR;
    case LB_FINDSTRING: return items.FindPrefix(SignedIndex(wParam), TextOf(lParam));
    case LB_FINDSTRINGEXACT: return items.FindExact(SignedIndex(wParam), TextOf(lParam));
    case LB_SELECTSTRING: {
      const int found = items.FindPrefix(SignedIndex(wParam), TextOf(lParam));
      if (found >= 0) Select(window, state, found);
      return found;
    }
    case LB_SETTOPINDEX:
      if (!items.Valid(SignedIndex(wParam))) return LB_ERR;
      // The item becomes the top one only as far as the range allows: near the end of the list
      // SetTop stops at the last full page.
      SetTop(window, state, SignedIndex(wParam));
      return LB_OKAY;
    case LB_GETTOPINDEX: return state.top;
    case LB_GETITEMHEIGHT: return ItemHeight(window, state);
    case LB_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (rect == nullptr || !items.Valid(SignedIndex(wParam))) return LB_ERR;
      const RECT area = ItemArea(window, state);
      const int height = ItemHeight(window, state);
      // An item scrolled out of view still gets a rectangle, outside the client area: with top 3
      // and items of 16, item 1 starts at -32.
      const int y = area.top + (SignedIndex(wParam) - state.top) * height;
      *rect = RECT{area.left, y, area.right, y + height};
      return LB_OKAY;
    }
    case LB_GETITEMDATA:
      return items.Valid(SignedIndex(wParam)) ? items.At(SignedIndex(wParam)).data : LB_ERR;
    case LB_SETITEMDATA:
      if (!items.Valid(SignedIndex(wParam))) return LB_ERR;
      items.At(SignedIndex(wParam)).data = lParam;
      return LB_OKAY;
    default: return LB_ERR;
  }
}

// Runs on the state Dispatch has just made and takes from the creation style what later messages
// rely on: whether Add sorts, and what the scroll bar needs before OnCreate creates it.
LRESULT OnNcCreate(HWND window, ListBoxState& state, LPARAM lParam) {
  const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
  state.items.SetSorted((create->style & LBS_SORT) != 0);
  state.scrollBar.TakeStyle(window, create->style);
  return DefWindowProc(window, WM_NCCREATE, 0, lParam);
}

LRESULT OnCreate(HWND window, ListBoxState& state) {
  state.scrollBar.Create(window);
  PlaceScrollBar(window, state);
  return 0;
}

// A list box shows whole items only: unless LBS_NOINTEGRALHEIGHT, it makes itself as much
// shorter as the last item would be cut.
void FitToWholeItems(HWND window, ListBoxState& state, int clientHeight) {
  // A combo box's list keeps the height it is given. `fitting` stops the recursion: SetWindowPos
  // below sends WM_SIZE, which comes back here through OnSize.
  if ((StyleOf(window) & LBS_NOINTEGRALHEIGHT) || state.combo != 0 || state.fitting) return;
  const int itemHeight = ItemHeight(window, state);
  // A client height of 100 with items of 16 leaves 4 to spare. A list lower than one item is left
  // as it is, since fitting would bring it to nothing.
  const int spare = clientHeight % itemHeight;
  if (spare == 0 || clientHeight < itemHeight) return;
  RECT outer;
  GetWindowRect(window, &outer);
  state.fitting = true;
  // The outer size includes the borders, so taking the spare from it shortens the client area by
  // the same amount.
  SetWindowPos(window, 0, 0, 0, outer.right - outer.left, outer.bottom - outer.top - spare,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  state.fitting = false;
}

LRESULT OnSize(HWND window, ListBoxState& state, int clientHeight) {
  FitToWholeItems(window, state, clientHeight);
  // A list that grew may now show from its first item.
  state.top = std::min(state.top, MaxTop(window, state));
  // Comes after the fitting and reads the client area afresh, so the bar and the top match the
  // final height.
  PlaceScrollBar(window, state);
  KeepInView(window, state, state.selected);
  InvalidateRect(window, nullptr, FALSE);
  return 0;
}

LRESULT HandleMessage(HWND window, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: return OnNcCreate(window, state, lParam);
    case WM_CREATE: return OnCreate(window, state);
    case WM_PAINT: return OnPaint(window, state);
    // Reported as erased because OnPaint fills the item area itself; erasing first would only
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: return OnSize(window, state, HIWORD(lParam));
    case WM_LBUTTONDOWN: return OnButtonDown(window, state, lParam);
    case WM_LBUTTONDBLCLK: return OnDoubleClick(window, state, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(window, state, lParam);
    case WM_LBUTTONUP: return OnButtonUp(window, state, lParam);
    case WM_MOUSEACTIVATE:
      // A click on the dropped-down list must not take the activation from the window that holds
      // the combo box.
      if (state.combo != 0) return MA_NOACTIVATE;
      break;
    case WM_KEYDOWN: return OnKeyDown(window, state, wParam);
    case WM_CHAR: return OnChar(window, state, wParam);
    case WM_SETFOCUS: return OnFocus(window, state, true);
    case WM_KILLFOCUS: return OnFocus(window, state, false);
    case WM_VSCROLL: return OnScroll(window, state, wParam, lParam);
    case WM_ENABLE: RedrawNow(window); return 0;
    case WM_SETFONT: return OnSetFont(window, state, wParam, lParam);
    case WM_GETFONT: return static_cast<LRESULT>(state.font);
    // Asks the dialog manager to leave the arrow keys and characters to the list, for OnKeyDown
    // and OnChar.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case LB_SETCURSEL:
    case LB_GETCURSEL:
    case LB_GETCOUNT:
    case LB_GETTEXT:
    case LB_GETTEXTLEN:
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING:
    case LB_SETTOPINDEX:
    case LB_GETTOPINDEX:
    case LB_GETITEMHEIGHT:
    case LB_GETITEMRECT:
    case LB_GETITEMDATA:
    case LB_SETITEMDATA: return OnListMessage(window, state, message, wParam, lParam);
    case LB_DIR:
      // Each text comes back to this window procedure as an LB_ADDSTRING, so a sorted list mixes
      // files, directories and drives in its own order.
      return AddDirectoryListing(window, LB_ADDSTRING, static_cast<UINT>(wParam), reinterpret_cast<LPCSTR>(lParam));
    default: break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

// From here on the list reports presses and choices to `combo` and no longer fits itself to whole
// items. A handle without state is ignored, here and in the next function.
void AttachListToCombo(HWND list, HWND combo) {
  if (const auto state = ListBoxes().Find(list)) state->combo = combo;
}

// A press still selects an item and starts a drag, but OnButtonDown no longer calls SetFocus.
void ListTakesNoFocus(HWND list) {
  if (const auto state = ListBoxes().Find(list)) state->takesFocus = false;
}

int ListHotItem(HWND list) {
  const auto state = ListBoxes().Find(list);
  return state ? state->hot : -1;
}

// A handle without state gives 1 rather than 0, the same minimum ItemHeight keeps.
int ListItemHeight(HWND list) {
  const auto state = ListBoxes().Find(list);
  return state ? ItemHeight(list, *state) : 1;
}

LRESULT ListBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ListBoxes().Dispatch(window, message, wParam, lParam, HandleMessage);
}

}  // namespace controls
