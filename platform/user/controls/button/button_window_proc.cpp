// The "button" class: push buttons, check boxes, radio buttons and group boxes.
#include <strings.h>

#include "gdi/gdi.h"
#include "user/controls/button/button_look.h"
#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/controls.h"
#include "user/controls/instance_table.h"
#include "user/user.h"
#include "user/user_state.h"

namespace controls {

namespace {

// One per button window. A held mouse button sets `tracking` until release or cancellation, while
// `pushed` follows whether the pointer is over the button.
struct ButtonState {
  HFONT font = 0;
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
  bool tracking = false;  // the mouse button went down on it and is still held
};

// The table is fetched from the user state at each use; this code keeps no table of its own.
InstanceTable<ButtonState>& Buttons() { return user::User().buttons.Get<InstanceTable<ButtonState>>(); }

// Uses the same ButtonType as the painting code, so behaviour and looks agree on the type.
DWORD TypeOf(HWND window) { return ButtonType(StyleOf(window)); }

bool IsPushButton(DWORD type) { return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON; }
// Any type that is neither a push button nor a group box counts as having a check.
bool HasCheck(DWORD type) { return !IsPushButton(type) && type != BS_GROUPBOX; }

// Copies the state into a ButtonLook, so the painter needs no access to ButtonState. The text,
// style and enabled flag are read from the window each time and not cached.
LRESULT OnPaint(HWND window, const ButtonState& state) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  if (state.font != 0) SelectObject(dc, state.font);
  ButtonLook look;
  look.style = StyleOf(window);
  look.check = state.check;
  look.pushed = state.pushed;
  look.focused = state.focused;
  look.enabled = IsWindowEnabled(window) != FALSE;
  look.text = WindowText(window);
  PaintButton(window, dc, look);
  EndPaint(window, &paint);
  return 0;
}

// The single place where `pushed` changes. Mouse moves call it constantly during a drag, and the
// early return limits redrawing to the moments when the pointer crosses the edge.
void SetPushed(HWND window, ButtonState& state, bool pushed) {
  if (state.pushed == pushed) return;
  state.pushed = pushed;
  RedrawNow(window);
}

void SetCheck(HWND window, ButtonState& state, UINT check) {
  const DWORD type = TypeOf(window);
  if (!HasCheck(type)) return;
  const bool threeState = type == BS_3STATE || type == BS_AUTO3STATE;
  // Three-state types clamp to BST_INDETERMINATE, so 7 becomes 2. The others turn every nonzero
  // value into BST_CHECKED.
  check = threeState ? (check > BST_INDETERMINATE ? BST_INDETERMINATE : check)
                     : (check != 0 ? BST_CHECKED : BST_UNCHECKED);
  if (state.check == check) return;
  state.check = check;
  RedrawNow(window);
}

bool IsAutoRadio(HWND window) {
  char name[16] = {};
  GetClassName(window, name, sizeof name);
  // Radio buttons without automatic behaviour fail this test, so a neighbour's click leaves their
  // check alone.
  return strcasecmp(name, "button") == 0 && TypeOf(window) == BS_AUTORADIOBUTTON;
}

// The group of a radio button runs from the sibling that starts it (WS_GROUP) to the next
// sibling that starts another.
void UncheckRestOfGroup(HWND window) {
  HWND first = window;
  // Follows the z-order backwards from the clicked button. Without WS_GROUP on any earlier
  // sibling, the group begins at the first one.
  while (!(StyleOf(first) & WS_GROUP)) {
    const HWND previous = GetWindow(first, GW_HWNDPREV);
    if (previous == 0) break;
    first = previous;
  }
  for (HWND sibling = first; sibling != 0; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling != first && (StyleOf(sibling) & WS_GROUP)) break;
    // The clicked button is skipped because Click has just checked it. The others are changed by
    // message, so each updates its own state and redraws itself.
    if (sibling != window && IsAutoRadio(sibling)) SendMessage(sibling, BM_SETCHECK, 0, 0);
  }
}

// The automatic kinds change their check before the parent hears of the click, so that it
// reads the new state.
void Click(HWND window, ButtonState& state) {
  switch (TypeOf(window)) {
    // Only BST_CHECKED turns into unchecked; an unchecked box becomes checked.
    case BS_AUTOCHECKBOX: SetCheck(window, state, state.check == BST_CHECKED ? 0 : 1); break;
    case BS_AUTO3STATE: SetCheck(window, state, (state.check + 1) % 3); break;
    case BS_AUTORADIOBUTTON:
      // Clicking a radio button that is already checked changes nothing here, yet the parent still
      // gets BN_CLICKED below.
      SetCheck(window, state, BST_CHECKED);
      UncheckRestOfGroup(window);
      break;
    default: break;
  }
  NotifyParent(window, BN_CLICKED);
}

bool Inside(HWND window, LPARAM lParam) {
  RECT client;
  GetClientRect(window, &client);
  // PtInRect excludes the right and bottom edges: in a client area 75 wide, x = 74 is inside and x
  // = 75 is not.
  return PtInRect(&client, PointOf(lParam)) != FALSE;
}

LRESULT OnButtonDown(HWND window, ButtonState& state) {
  // A group box takes neither focus nor capture, so `tracking` stays false and the move and
  // release handlers ignore it.
  if (TypeOf(window) == BS_GROUPBOX) return 0;
  SetFocus(window);
  SetCapture(window);
  state.tracking = true;
  SetPushed(window, state, true);
  return 0;
}

LRESULT OnMouseMove(HWND window, ButtonState& state, LPARAM lParam) {
  if (state.tracking) SetPushed(window, state, Inside(window, lParam));
  return 0;
}

LRESULT OnButtonUp(HWND window, ButtonState& state, LPARAM lParam) {
  // A release without a press that began here, such as a drag that started in another window, is
  // not a click.
  if (!state.tracking) return 0;
  state.tracking = false;
  ReleaseCapture();
  // Decided from the position of the release, not from `pushed`, so it holds even if no mouse move
  // came just before.
  const bool clicked = Inside(window, lParam);
  SetPushed(window, state, false);
  if (clicked) Click(window, state);
  return 0;
}

// A group box only frames the others: it is never pushed, by the mouse or by Space.
LRESULT OnKeyDown(HWND window, ButtonState& state, WPARAM key) {
  if (key == VK_SPACE && !state.tracking && TypeOf(window) != BS_GROUPBOX) SetPushed(window, state, true);
  return 0;
}

LRESULT OnKeyUp(HWND window, ButtonState& state, WPARAM key) {
  // Space clicks on release, as the mouse does. While the mouse holds the button, releasing Space
  // must not end that press.
  if (key == VK_SPACE && state.pushed && !state.tracking) {
    SetPushed(window, state, false);
    Click(window, state);
  }
  return 0;
}

// Clears `tracking` before the capture goes, so a later WM_LBUTTONUP finds no press and sends no
// BN_CLICKED.
void CancelPress(HWND window, ButtonState& state) {
  if (state.tracking) {
    state.tracking = false;
    ReleaseCapture();
  }
  SetPushed(window, state, false);
}

LRESULT OnFocus(HWND window, ButtonState& state, bool gained) {
  state.focused = gained;
  // A press cannot outlive the focus: the key or mouse release may go to another window and would
  // leave the button drawn down.
  if (!gained) CancelPress(window, state);
  RedrawNow(window);
  return 0;
}

LRESULT OnGetDlgCode(HWND window) {
  // Tells the dialog manager how to treat the button: which push button is the default, which
  // windows are radio buttons for the arrow keys, and that a group box is static.
  switch (TypeOf(window)) {
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
  }
}

LRESULT OnGetState(const ButtonState& state) {
  // The check fills the low bits and the flags sit above it: a checked button with the focus gives
  // 1 | 8 = 9.
  return static_cast<LRESULT>(state.check | (state.pushed ? BST_PUSHED : 0) | (state.focused ? BST_FOCUS : 0));
}

LRESULT OnSetStyle(HWND window, WPARAM style, LPARAM redraw) {
  // Everything above the low four bits is kept, so changing a default button into a plain one
  // cannot hide it or take it out of its group.
  const DWORD kept = StyleOf(window) & ~DWORD{0x0F};
  SetWindowLong(window, GWL_STYLE, static_cast<LONG_PTR>(kept | (style & 0x0F)));
  if (LOWORD(redraw)) RedrawNow(window);
  return 0;
}

LRESULT OnEnable(HWND window, ButtonState& state, WPARAM enabled) {
  // A disabled window gets no mouse or key input, so a press in progress would never see its
  // release.
  if (!enabled) CancelPress(window, state);
  RedrawNow(window);
  return 0;
}

LRESULT OnSetFont(HWND window, ButtonState& state, WPARAM font, LPARAM redraw) {
  state.font = static_cast<HFONT>(font);
  if (LOWORD(redraw)) RedrawNow(window);
  return 0;
}

LRESULT OnSetText(HWND window, LPARAM text) {
  // The text has to be stored before the redraw, because OnPaint reads it from the window. The
  // default procedure's result is passed back to the sender.
  const LRESULT result = DefWindowProc(window, WM_SETTEXT, 0, text);
  RedrawNow(window);
  return result;
}

// Receives the window's own state from the table's Dispatch, so the handlers need no lookup. Cases
// that break, and messages without a case, reach DefWindowProc.
LRESULT HandleMessage(HWND window, ButtonState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: return OnPaint(window, state);
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnButtonDown(window, state);
    case WM_MOUSEMOVE: return OnMouseMove(window, state, lParam);
    case WM_LBUTTONUP: return OnButtonUp(window, state, lParam);
    case WM_KEYDOWN: return OnKeyDown(window, state, wParam);
    case WM_KEYUP: return OnKeyUp(window, state, wParam);
    case WM_SETFOCUS: return OnFocus(window, state, true);
    case WM_KILLFOCUS: return OnFocus(window, state, false);
    case WM_CANCELMODE: CancelPress(window, state); return 0;
    case WM_GETDLGCODE: return OnGetDlgCode(window);
    case WM_NCHITTEST:
      // Only the group box answers here; the other types fall through to the default hit test.
      if (TypeOf(window) == BS_GROUPBOX) return HTTRANSPARENT;
      break;
    case BM_GETCHECK: return static_cast<LRESULT>(state.check);
    case BM_SETCHECK: SetCheck(window, state, static_cast<UINT>(wParam)); return 0;
    case BM_GETSTATE: return OnGetState(state);
    // Changes only the drawn press; neither capture nor tracking begins.
    case BM_SETSTATE: SetPushed(window, state, wParam != 0); return 0;
    case BM_SETSTYLE: return OnSetStyle(window, wParam, lParam);
    case WM_SETTEXT: return OnSetText(window, lParam);
    case WM_ENABLE: return OnEnable(window, state, wParam);
    case WM_SETFONT: return OnSetFont(window, state, wParam, lParam);
    case WM_GETFONT: return static_cast<LRESULT>(state.font);
    default: break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

LRESULT ButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Buttons().Dispatch(window, message, wParam, lParam, HandleMessage);
}

}  // namespace controls
