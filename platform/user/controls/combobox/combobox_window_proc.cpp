// The "combobox" class: a field showing the chosen item (or, CBS_DROPDOWN and CBS_SIMPLE, an
// edit field) and a list that drops down below it (CBS_SIMPLE: that is always shown below it).
//
// The height a program gives the combo box, at creation or in a move, is that of the field
// and the dropped-down list together; the window itself is only one field high, so that
// what lies below it stays visible and clickable while the list is closed.
//
// Notifications: CBN_DROPDOWN before the list shows; a choice by mouse sends CBN_SELCHANGE
// (when it differs), CBN_SELENDOK and, once the list is gone, CBN_CLOSEUP; a list closed
// without a choice (Escape, a click elsewhere, a loss of focus) sends CBN_SELENDCANCEL and
// CBN_CLOSEUP, and then CBN_KILLFOCUS when the focus left. Keys that move the selection,
// with the list open or closed, send CBN_SELCHANGE at each change.
#include <algorithm>
#include <cstring>

#include "gdi/gdi.h"
#include "user/controls/combobox/dropped_list.h"
#include "user/controls/combobox/edit_field.h"
#include "user/controls/combobox/field_look.h"
#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/controls.h"
#include "user/controls/instance_table.h"
#include "user/user.h"
#include "user/user_state.h"

namespace controls {

namespace {

constexpr int kFieldPadding = 6;  // the field is one item high plus its frame and margins

struct ComboState {
  HWND list = 0;
  HFONT font = 0;
  int requestedHeight = 0;  // field and dropped-down list together
  bool dropped = false;
  bool focused = false;
  bool droppedByMouse = false;  // the button is drawn pressed while the mouse opened the list
  bool resizing = false;
  bool simple = false;       // CBS_SIMPLE
  HWND edit = 0;             // CBS_DROPDOWN, CBS_SIMPLE: the edit field
  bool settingEdit = false;  // the field is being set to the selection, not edited
};

InstanceTable<ComboState>& ComboBoxes() { return user::User().comboBoxes.Get<InstanceTable<ComboState>>(); }

LRESULT List(const ComboState& state, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessage(state.list, message, wParam, lParam);
}

int Selection(const ComboState& state) { return static_cast<int>(List(state, LB_GETCURSEL)); }

int FieldHeight(const ComboState& state) { return ListItemHeight(state.list) + kFieldPadding; }

// Keeps the window one field high and remembers the height asked for as the list's. A size
// of exactly one field is the window's own, not a request.
void FitToField(HWND window, ComboState& state, int askedHeight) {
  const int field = FieldHeight(state);
  if (state.simple || state.resizing || askedHeight == field) return;
  state.requestedHeight = askedHeight;
  RECT client;
  GetClientRect(window, &client);
  state.resizing = true;
  SetWindowPos(window, 0, 0, 0, client.right, field, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  state.resizing = false;
}

std::string ItemText(const ComboState& state, int index) {
  const LRESULT length = List(state, LB_GETTEXTLEN, static_cast<WPARAM>(index));
  if (length < 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  List(state, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// The edit field fills the field left of the button, inside the frame; a simple combo box
// has no button, and its list below the field.
void PlaceChildren(HWND window, const ComboState& state) {
  if (state.edit == 0) return;
  RECT client;
  GetClientRect(window, &client);
  const int field = FieldHeight(state);
  const int right = state.simple ? client.right - 1 : ComboButtonRect(client).left;
  MoveWindow(state.edit, 2, 2, right - 3, field - 4, TRUE);
  if (state.simple) MoveWindow(state.list, 0, field, client.right, std::max(0, client.bottom - field), TRUE);
}

// Shows the selection in the field: drawn, or written into the edit field all selected.
void ShowSelection(HWND window, ComboState& state) {
  if (state.edit == 0) {
    RedrawNow(window);
    return;
  }
  state.settingEdit = true;
  SetWindowText(state.edit, ItemText(state, Selection(state)).c_str());
  SendMessage(state.edit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
  state.settingEdit = false;
}

LRESULT OnPaint(HWND window, const ComboState& state) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  if (state.font != 0) SelectObject(dc, state.font);
  ComboFieldLook look;
  look.showsText = state.edit == 0;
  look.hasButton = !state.simple;
  look.height = FieldHeight(state);
  if (look.showsText) look.text = ItemText(state, Selection(state));
  look.focused = state.focused && !state.dropped;
  look.enabled = IsWindowEnabled(window) != FALSE;
  look.buttonPressed = state.dropped && state.droppedByMouse;
  PaintComboField(window, dc, look);
  EndPaint(window, &paint);
  return 0;
}

void PlaceList(HWND window, const ComboState& state) {
  RECT field;
  GetWindowRect(window, &field);
  const int itemHeight = ListItemHeight(state.list);
  const int border = 2;
  int height = std::max(state.requestedHeight - (field.bottom - field.top), itemHeight + border);
  if (!(StyleOf(window) & CBS_NOINTEGRALHEIGHT)) {
    height = std::max(1, (height - border) / itemHeight) * itemHeight + border;
  }
  int top = field.bottom;
  if (top + height > GetSystemMetrics(SM_CYSCREEN) && field.top - height >= 0) top = field.top - height;
  SetWindowPos(state.list, HWND_TOP, field.left, top, field.right - field.left, height,
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void DropDown(HWND window, ComboState& state, bool byMouse) {
  if (state.simple || state.dropped || !IsWindowEnabled(window)) return;
  NotifyParent(window, CBN_DROPDOWN);
  if (!IsWindow(window)) return;
  state.dropped = true;
  state.droppedByMouse = byMouse;
  // An edit field's text chooses the item the list opens at.
  const int shown = state.edit == 0
                        ? Selection(state)
                        : static_cast<int>(List(state, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>(WindowText(state.edit).c_str())));
  List(state, LB_SETCURSEL, static_cast<WPARAM>(shown));
  PlaceList(window, state);
  UpdateWindow(state.list);
  SetCapture(state.list);
  RedrawNow(window);
}

void CloseUp(HWND window, ComboState& state, bool accepted) {
  if (!state.dropped) return;
  state.dropped = false;
  if (GetCapture() == state.list) ReleaseCapture();
  // The list may have opened at the item an edit field's text started; a choice puts it there.
  if (accepted && state.edit != 0 && Selection(state) >= 0) ShowSelection(window, state);
  NotifyParent(window, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
  if (!IsWindow(window)) return;
  ShowWindow(state.list, SW_HIDE);
  NotifyParent(window, CBN_CLOSEUP);
  if (IsWindow(window)) RedrawNow(window);
}

// A selection made by the user, shown in the field and reported.
void SelectByUser(HWND window, ComboState& state, int index) {
  if (index < 0 || index >= static_cast<int>(List(state, LB_GETCOUNT)) || index == Selection(state)) return;
  List(state, LB_SETCURSEL, static_cast<WPARAM>(index));
  ShowSelection(window, state);
  NotifyParent(window, CBN_SELCHANGE);
}

LRESULT OnButtonDown(HWND window, ComboState& state) {
  if (!state.focused) SetFocus(window);
  if (!IsWindow(window) || !state.focused) return 0;
  if (state.dropped) {
    CloseUp(window, state, false);
  } else {
    DropDown(window, state, true);
  }
  return 0;
}

// Page Up and Page Down move by what the dropped-down list shows, less one item.
int ListPage(const ComboState& state) {
  const int shown = (state.requestedHeight - FieldHeight(state)) / ListItemHeight(state.list);
  return std::max(1, shown - 1);
}

// The item a navigation key leads to, or -1.
int KeyTarget(const ComboState& state, WPARAM key) {
  const int count = static_cast<int>(List(state, LB_GETCOUNT));
  if (count == 0) return -1;
  const int from = Selection(state);
  const int page = ListPage(state);
  switch (key) {
    case VK_UP:
    case VK_LEFT: return from < 0 ? 0 : std::max(0, from - 1);
    case VK_DOWN:
    case VK_RIGHT: return from < 0 ? 0 : std::min(count - 1, from + 1);
    case VK_HOME: return 0;
    case VK_END: return count - 1;
    case VK_PRIOR: return std::max(0, from - page);
    case VK_NEXT: return std::min(count - 1, std::max(0, from) + page);
    default: return -1;
  }
}

LRESULT OnKeyDown(HWND window, ComboState& state, WPARAM key) {
  if (key == VK_F4) {
    if (state.dropped) {
      CloseUp(window, state, true);
    } else {
      DropDown(window, state, false);
    }
    return 0;
  }
  if (state.dropped && (key == VK_RETURN || key == VK_ESCAPE)) {
    CloseUp(window, state, key == VK_RETURN);
    return 0;
  }
  SelectByUser(window, state, KeyTarget(state, key));
  return 0;
}

// Alt+Down opens the list and Alt+Up (or Alt+Down again) closes it.
LRESULT OnSysKeyDown(HWND window, ComboState& state, WPARAM key, LPARAM lParam) {
  if (key == VK_DOWN || key == VK_UP) {
    if (state.dropped) {
      CloseUp(window, state, true);
    } else if (key == VK_DOWN) {
      DropDown(window, state, false);
    }
    return 0;
  }
  return DefWindowProc(window, WM_SYSKEYDOWN, key, lParam);
}

LRESULT OnChar(HWND window, ComboState& state, WPARAM code) {
  if (code < 0x20) return 0;
  const char c = static_cast<char>(code);
  const LRESULT found = List(state, LB_FINDSTRING, static_cast<WPARAM>(Selection(state)),
                             reinterpret_cast<LPARAM>(std::string(1, c).c_str()));
  SelectByUser(window, state, static_cast<int>(found));
  return 0;
}

// The focus came to the combo box or its edit field, or left them.
void FocusChanged(HWND window, ComboState& state, bool gained) {
  state.focused = gained;
  if (!gained) CloseUp(window, state, false);
  if (!IsWindow(window)) return;
  if (gained && state.edit != 0) SendMessage(state.edit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
  RedrawNow(window);
  NotifyParent(window, gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

// With an edit field the focus passes on to it, and the field's notifications tell the rest.
LRESULT OnFocus(HWND window, ComboState& state, bool gained) {
  if (state.edit == 0) {
    FocusChanged(window, state, gained);
  } else if (gained) {
    SetFocus(state.edit);
  }
  return 0;
}

// A simple combo box's list tells of the user's choices; the combo box passes them on.
void OnListNotification(HWND window, ComboState& state, WORD code) {
  if (code == LBN_SELCHANGE) {
    ShowSelection(window, state);
    NotifyParent(window, CBN_SELCHANGE);
  } else if (code == LBN_DBLCLK) {
    NotifyParent(window, CBN_DBLCLK);
  }
}

LRESULT OnChildNotification(HWND window, ComboState& state, WPARAM id, LPARAM lParam) {
  if (state.edit == 0) return 0;
  if (id == kComboListId) {
    OnListNotification(window, state, HIWORD(lParam));
    return 0;
  }
  if (id != kComboEditId) return 0;
  switch (HIWORD(lParam)) {
    case EN_SETFOCUS: FocusChanged(window, state, true); break;
    case EN_KILLFOCUS: FocusChanged(window, state, false); break;
    case EN_UPDATE:
      if (!state.settingEdit) NotifyParent(window, CBN_EDITUPDATE);
      break;
    case EN_CHANGE:
      if (!state.settingEdit) NotifyParent(window, CBN_EDITCHANGE);
      break;
    default: break;
  }
  return 0;
}

// The edit field and list inside a combo box take the colours the combo box's parent gives.
LRESULT OnChildColor(HWND window, WPARAM dc, LPARAM lParam) {
  const HWND parent = GetParent(window);
  const LRESULT brush = parent != 0 ? SendMessage(parent, WM_CTLCOLOR, dc, lParam) : 0;
  return brush != 0 ? brush : DefWindowProc(window, WM_CTLCOLOR, dc, lParam);
}

// The scroll bars a template gives a combo box are its list's, which always has one: the box
// itself has none, so that its field is as wide as the box.
LRESULT OnNcCreate(HWND window, WPARAM wParam, LPARAM lParam) {
  SetWindowLong(window, GWL_STYLE, GetWindowLong(window, GWL_STYLE) & ~(WS_VSCROLL | WS_HSCROLL));
  return DefWindowProc(window, WM_NCCREATE, wParam, lParam);
}

LRESULT OnCreate(HWND window, ComboState& state, LPARAM lParam) {
  const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
  const DWORD kind = create->style & 0x03;
  state.simple = kind == CBS_SIMPLE;
  const DWORD sorted = (create->style & CBS_SORT) ? LBS_SORT : 0;
  const DWORD listStyle = state.simple ? WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                                             LBS_NOINTEGRALHEIGHT | sorted
                                        : WS_POPUP | WS_BORDER | WS_VSCROLL | sorted;
  const HMENU listId = state.simple ? static_cast<HMENU>(kComboListId) : 0;
  state.list =
      CreateWindow("listbox", "", listStyle, 0, 0, 0, 0, window, listId, create->hInstance, nullptr);
  if (state.list == 0) return -1;
  if (state.simple) {
    ListTakesNoFocus(state.list);
  } else {
    AttachListToCombo(state.list, window);
  }
  if (kind == CBS_DROPDOWN || kind == CBS_SIMPLE) {
    state.edit = CreateComboEdit(window, create->style, create->hInstance);
  }
  FitToField(window, state, create->cy);
  PlaceChildren(window, state);
  return 0;
}

LRESULT OnDestroy(ComboState& state) {
  if (state.list != 0) DestroyWindow(state.list);
  state.list = 0;
  return 0;
}

LRESULT OnSize(HWND window, ComboState& state, LPARAM lParam) {
  FitToField(window, state, HIWORD(lParam));
  PlaceChildren(window, state);
  InvalidateRect(window, nullptr, FALSE);
  return 0;
}

LRESULT OnSetFont(HWND window, ComboState& state, WPARAM font, LPARAM redraw) {
  state.font = static_cast<HFONT>(font);
  List(state, WM_SETFONT, font, 0);
  if (state.edit != 0) SendMessage(state.edit, WM_SETFONT, font, 0);
  RECT client;
  GetClientRect(window, &client);
  if (!state.simple && client.bottom != FieldHeight(state)) {
    state.resizing = true;
    SetWindowPos(window, 0, 0, 0, client.right, FieldHeight(state),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    state.resizing = false;
  }
  PlaceChildren(window, state);
  if (LOWORD(redraw)) RedrawNow(window);
  return 0;
}

LRESULT OnGetText(const ComboState& state, WPARAM bufferSize, LPARAM buffer) {
  if (buffer == 0 || bufferSize == 0) return 0;
  if (state.edit != 0) return SendMessage(state.edit, WM_GETTEXT, bufferSize, buffer);
  return CopyTextOut(ItemText(state, Selection(state)), bufferSize, buffer);
}

LRESULT OnGetDroppedRect(HWND window, const ComboState& state, LPARAM lParam) {
  auto* rect = reinterpret_cast<RECT*>(lParam);
  if (rect == nullptr) return CB_ERR;
  GetWindowRect(window, rect);
  rect->bottom = rect->top + state.requestedHeight;
  return CB_OKAY;
}

// The list messages the combo box passes to its list; the field shows any change of the
// selection or of the items.
UINT ListMessageFor(UINT message) {
  switch (message) {
    case CB_ADDSTRING: return LB_ADDSTRING;
    case CB_INSERTSTRING: return LB_INSERTSTRING;
    case CB_DELETESTRING: return LB_DELETESTRING;
    case CB_RESETCONTENT: return LB_RESETCONTENT;
    case CB_SETCURSEL: return LB_SETCURSEL;
    case CB_GETCURSEL: return LB_GETCURSEL;
    case CB_GETCOUNT: return LB_GETCOUNT;
    case CB_GETLBTEXT: return LB_GETTEXT;
    case CB_GETLBTEXTLEN: return LB_GETTEXTLEN;
    case CB_FINDSTRING: return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT: return LB_FINDSTRINGEXACT;
    case CB_SELECTSTRING: return LB_SELECTSTRING;
    case CB_GETITEMDATA: return LB_GETITEMDATA;
    case CB_SETITEMDATA: return LB_SETITEMDATA;
    case CB_GETITEMHEIGHT: return LB_GETITEMHEIGHT;
    case CB_DIR: return LB_DIR;
    default: return 0;
  }
}

bool ChangesSelection(UINT message) {
  return message == CB_SETCURSEL || message == CB_SELECTSTRING || message == CB_RESETCONTENT;
}

// The edit field's messages, CB_ERR for a combo box without one.
LRESULT OnEditFieldMessage(const ComboState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  if (state.edit == 0) return CB_ERR;
  switch (message) {
    case CB_LIMITTEXT: SendMessage(state.edit, EM_LIMITTEXT, wParam, 0); return TRUE;
    case CB_GETEDITSEL: return SendMessage(state.edit, EM_GETSEL, 0, 0);
    default: SendMessage(state.edit, EM_SETSEL, 0, lParam); return TRUE;
  }
}

LRESULT OnComboMessage(HWND window, ComboState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case CB_SHOWDROPDOWN:
      if (wParam) {
        DropDown(window, state, false);
      } else {
        CloseUp(window, state, false);
      }
      return TRUE;
    case CB_GETDROPPEDSTATE: return state.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: return OnGetDroppedRect(window, state, lParam);
    default: break;
  }
  if (message == CB_LIMITTEXT || message == CB_GETEDITSEL || message == CB_SETEDITSEL) {
    return OnEditFieldMessage(state, message, wParam, lParam);
  }
  const UINT listMessage = ListMessageFor(message);
  if (listMessage == 0) return CB_ERR;
  const LRESULT result = List(state, listMessage, wParam, lParam);
  if (ChangesSelection(message)) {
    ShowSelection(window, state);
  } else {
    RedrawNow(window);
  }
  return result;
}

LRESULT OnGetDlgCode(const ComboState& state) {
  // While the list is down, Enter and Escape are the list's and not the dialog's.
  const LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
  return state.dropped ? code | DLGC_WANTMESSAGE : code;
}

LRESULT OnEnable(HWND window, ComboState& state, WPARAM enabled) {
  if (!enabled) CloseUp(window, state, false);
  if (state.edit != 0) EnableWindow(state.edit, enabled != 0);
  RedrawNow(window);
  return 0;
}

LRESULT OnSetText(const ComboState& state, LPARAM lParam) {
  if (state.edit == 0) return CB_ERR;  // a drop-down list shows only its items
  SendMessage(state.edit, WM_SETTEXT, 0, lParam);
  return TRUE;
}

LRESULT OnGetTextLength(const ComboState& state) {
  if (state.edit != 0) return GetWindowTextLength(state.edit);
  return static_cast<LRESULT>(ItemText(state, Selection(state)).size());
}

LRESULT HandleMessage(HWND window, ComboState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: return OnNcCreate(window, wParam, lParam);
    case WM_CREATE: return OnCreate(window, state, lParam);
    case WM_DESTROY: return OnDestroy(state);
    case WM_SIZE: return OnSize(window, state, lParam);
    case WM_PAINT: return OnPaint(window, state);
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnButtonDown(window, state);
    case WM_KEYDOWN: return OnKeyDown(window, state, wParam);
    case WM_SYSKEYDOWN: return OnSysKeyDown(window, state, wParam, lParam);
    case WM_CHAR: return OnChar(window, state, wParam);
    case WM_SETFOCUS: return OnFocus(window, state, true);
    case WM_KILLFOCUS: return OnFocus(window, state, false);
    case WM_SHOWWINDOW:
      if (!wParam) CloseUp(window, state, false);
      break;
    case WM_ENABLE: return OnEnable(window, state, wParam);
    case WM_SETFONT: return OnSetFont(window, state, wParam, lParam);
    case WM_GETFONT: return static_cast<LRESULT>(state.font);
    case WM_GETTEXT: return OnGetText(state, wParam, lParam);
    case WM_GETTEXTLENGTH: return OnGetTextLength(state);
    case WM_SETTEXT: return OnSetText(state, lParam);
    case WM_COMMAND: return OnChildNotification(window, state, wParam, lParam);
    case WM_CTLCOLOR: return OnChildColor(window, wParam, lParam);
    case WM_GETDLGCODE: return OnGetDlgCode(state);
    default:
      if (message >= CB_GETEDITSEL && message <= CB_FINDSTRINGEXACT) {
        return OnComboMessage(window, state, message, wParam, lParam);
      }
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

void ComboListEvent(HWND combo, ListEvent event) {
  const auto state = ComboBoxes().Find(combo);
  if (!state || !state->dropped) return;
  if (event == ListEvent::Chosen) {
    SelectByUser(combo, *state, ListHotItem(state->list));
    if (IsWindow(combo)) CloseUp(combo, *state, true);
  } else {
    CloseUp(combo, *state, false);
  }
}

LRESULT ComboBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ComboBoxes().Dispatch(window, message, wParam, lParam, HandleMessage);
}

}  // namespace controls
