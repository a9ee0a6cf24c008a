// The "button" class: push buttons, check boxes, radio buttons and group boxes.
#include <strings.h>

#include "gdi/gdi.h"
#include "user/controls/button_paint.h"
#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/controls.h"
#include "user/controls/instance_table.h"
#include "user/user.h"

namespace controls {

namespace {

// Per-window state, held in `buttons` from WM_NCCREATE to WM_NCDESTROY. `pushed` is what is drawn
// and `tracking` is who owns the press: with the mouse held but dragged off the button, `tracking`
// stays true while `pushed` is false.
struct ButtonState {
  // While this is 0, painting leaves the device context's own font selected.
  HFONT font = 0;
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
  bool tracking = false;  // the mouse button went down on it and is still held
};

InstanceTable<ButtonState> buttons;

// The low four bits of the style hold one type number, not separate flags, so they are compared as
// a whole.
DWORD TypeOf(HWND window) { return StyleOf(window) & 0x0F; }

bool IsPushButton(DWORD type) { return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON; }
bool HasCheck(DWORD type) { return !IsPushButton(type) && type != BS_GROUPBOX; }

// Invalidates without erasing and paints at once, so a press or a new check is on screen before
// the handler goes on.
void Redraw(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

// BeginPaint and EndPaint run even when the window has no state, because an update region that is
// never validated would bring WM_PAINT again and again.
LRESULT OnPaint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  if (const auto state = buttons.Find(window)) {
    if (state->font != 0) SelectObject(dc, state->font);
    ButtonLook look;
    look.style = StyleOf(window);
    look.check = state->check;
    look.pushed = state->pushed;
    look.focused = state->focused;
    look.enabled = IsWindowEnabled(window) != FALSE;
    look.text = WindowText(window);
    PaintButton(window, dc, look);
  }
  EndPaint(window, &paint);
  return 0;
}

void SetPushed(HWND window, ButtonState& state, bool pushed) {
  if (state.pushed == pushed) return;
  state.pushed = pushed;
  Redraw(window);
}

// Brings the value into the range the type allows. A value of 5 becomes BST_INDETERMINATE on a
// three-state box and BST_CHECKED on a plain one. Push buttons and group boxes ignore it, and an
// unchanged value causes no redraw. The parent is not notified here; Click does that.
void SetCheck(HWND window, ButtonState& state, UINT check) {
  const DWORD type = TypeOf(window);
  if (!HasCheck(type)) return;
  const bool threeState = type == BS_3STATE || type == BS_AUTO3STATE;
  check = threeState ? (check > BST_INDETERMINATE ? BST_INDETERMINATE : check)
                     : (check != 0 ? BST_CHECKED : BST_UNCHECKED);
  if (state.check == check) return;
  state.check = check;
  Redraw(window);
}

// Siblings can be of other classes, whose low style bits mean something else, so the class name is
// checked before the type. The comparison ignores case.
bool IsAutoRadio(HWND window) {
  char name[16] = {};
  GetClassName(window, name, sizeof name);
  return strcasecmp(name, "button") == 0 && TypeOf(window) == BS_AUTORADIOBUTTON;
}

// The group of a radio button runs from the sibling that starts it (WS_GROUP) to the next
// sibling that starts another.
void UncheckRestOfGroup(HWND window) {
  // Walks back to the sibling with WS_GROUP, or to the first sibling when none has it. With A
  // (WS_GROUP), B, C and D (WS_GROUP), a click on C walks back to A, then unchecks A and B and
  // stops at D.
  HWND first = window;
  while (!(StyleOf(first) & WS_GROUP)) {
    const HWND previous = GetWindow(first, GW_HWNDPREV);
    if (previous == 0) break;
    first = previous;
  }
  for (HWND sibling = first; sibling != 0; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    // The first window's own WS_GROUP must not end the loop, hence the comparison with `first`.
    if (sibling != first && (StyleOf(sibling) & WS_GROUP)) break;
    if (sibling != window && IsAutoRadio(sibling)) SendMessage(sibling, BM_SETCHECK, 0, 0);
  }
}

// The automatic kinds change their check before the parent hears of the click, so that it
// reads the new state.
void Click(HWND window, ButtonState& state) {
  switch (TypeOf(window)) {
    case BS_AUTOCHECKBOX: SetCheck(window, state, state.check == BST_CHECKED ? 0 : 1); break;
    // Cycles unchecked, checked, indeterminate: 0 to 1, 1 to 2, and 2 back to 0.
    case BS_AUTO3STATE: SetCheck(window, state, (state.check + 1) % 3); break;
    case BS_AUTORADIOBUTTON:
      SetCheck(window, state, BST_CHECKED);
      UncheckRestOfGroup(window);
      break;
    default: break;
  }
  NotifyParent(window, BN_CLICKED);
}

// The casts to short keep the sign. While the mouse is captured it can be left of or above the
// window, and a low word of 0xFFFB has to read as -5, not 65531.
POINT PointOf(LPARAM lParam) {
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

bool Inside(HWND window, LPARAM lParam) {
  RECT client;
  GetClientRect(window, &client);
  return PtInRect(&client, PointOf(lParam)) != FALSE;
}

LRESULT OnButtonDown(HWND window) {
  const auto state = buttons.Find(window);
  if (!state || TypeOf(window) == BS_GROUPBOX) return 0;
  SetFocus(window);
  // Capture keeps mouse moves and the release coming here even when the pointer leaves the button,
  // which OnMouseMove and OnButtonUp rely on.
  SetCapture(window);
  state->tracking = true;
  SetPushed(window, *state, true);
  return 0;
}

LRESULT OnMouseMove(HWND window, LPARAM lParam) {
  const auto state = buttons.Find(window);
  // Dragging off the button raises it and dragging back presses it again, so the drawing shows
  // whether a release now would count as a click.
  if (state && state->tracking) SetPushed(window, *state, Inside(window, lParam));
  return 0;
}

LRESULT OnButtonUp(HWND window, LPARAM lParam) {
  const auto state = buttons.Find(window);
  if (!state || !state->tracking) return 0;
  // Tracking ends before the capture is released and before the parent is told, so messages that
  // arrive during either no longer find a press in progress.
  state->tracking = false;
  ReleaseCapture();
  const bool clicked = Inside(window, lParam);
  // The button is drawn raised before Click, since the parent may do lengthy work in its
  // BN_CLICKED handler.
  SetPushed(window, *state, false);
  if (clicked) Click(window, *state);
  return 0;
}

LRESULT OnKeyDown(HWND window, WPARAM key) {
  const auto state = buttons.Find(window);
  // Key repeat sends this again while Space is held; SetPushed then finds nothing to change. A
  // press begun with the mouse is left to the mouse.
  if (state && key == VK_SPACE && !state->tracking) SetPushed(window, *state, true);
  return 0;
}

LRESULT OnKeyUp(HWND window, WPARAM key) {
  const auto state = buttons.Find(window);
  // Requires a press still standing: if the focus was lost in between, CancelPress has cleared
  // `pushed` and the release does nothing.
  if (state && key == VK_SPACE && state->pushed && !state->tracking) {
    SetPushed(window, *state, false);
    Click(window, *state);
  }
  return 0;
}

// Ends a press without a click, for a lost focus, WM_CANCELMODE or disabling. The capture is
// released only if the mouse press took it.
void CancelPress(HWND window, ButtonState& state) {
  if (state.tracking) {
    state.tracking = false;
    ReleaseCapture();
  }
  SetPushed(window, state, false);
}

LRESULT OnFocus(HWND window, bool gained) {
  const auto state = buttons.Find(window);
  if (!state) return 0;
  state->focused = gained;
  if (!gained) CancelPress(window, *state);
  Redraw(window);
  return 0;
}

LRESULT OnGetDlgCode(HWND window) {
  switch (TypeOf(window)) {
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
  }
}

LRESULT OnGetState(HWND window) {
  const auto state = buttons.Find(window);
  if (!state) return 0;
  return static_cast<LRESULT>(state->check | (state->pushed ? BST_PUSHED : 0) |
                              (state->focused ? BST_FOCUS : 0));
}

LRESULT OnSetStyle(HWND window, WPARAM style, LPARAM redraw) {
  // Replaces only the type bits: 0x50010001 with a new style of 0 becomes 0x50010000, so
  // visibility, grouping and tab stop survive.
  const DWORD kept = StyleOf(window) & ~DWORD{0x0F};
  SetWindowLong(window, GWL_STYLE, static_cast<LONG_PTR>(kept | (style & 0x0F)));
  if (LOWORD(redraw)) Redraw(window);
  return 0;
}

// Runs the action only if the window has state and returns 0 either way. The lambdas passed in
// capture nothing, which lets them convert to a plain function pointer.
LRESULT WithState(HWND window, void (*action)(HWND, ButtonState&, WPARAM), WPARAM wParam) {
  if (const auto state = buttons.Find(window)) action(window, *state, wParam);
  return 0;
}

}  // namespace

LRESULT ButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Breaks rather than returns, so that DefWindowProc still does its own part of creating the
    // window.
    case WM_NCCREATE: buttons.Create(window); break;
    case WM_NCDESTROY: buttons.Destroy(window); break;
    case WM_PAINT: return OnPaint(window);
    // Reports the background as erased, so no separate erase precedes the painting and shows as
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    // The second press of a double click counts as an ordinary press, so fast clicking loses no
    // clicks.
    case WM_LBUTTONDBLCLK: return OnButtonDown(window);
    case WM_MOUSEMOVE: return OnMouseMove(window, lParam);
    case WM_LBUTTONUP: return OnButtonUp(window, lParam);
    case WM_KEYDOWN: return OnKeyDown(window, wParam);
    case WM_KEYUP: return OnKeyUp(window, wParam);
    case WM_SETFOCUS: return OnFocus(window, true);
    case WM_KILLFOCUS: return OnFocus(window, false);
    case WM_CANCELMODE:
      return WithState(
          window, [](HWND w, ButtonState& s, WPARAM) { CancelPress(w, s); }, 0);
    case WM_GETDLGCODE: return OnGetDlgCode(window);
    case WM_NCHITTEST:
      // Lets the mouse through to the sibling windows that the group box surrounds.
      if (TypeOf(window) == BS_GROUPBOX) return HTTRANSPARENT;
      break;
    case BM_GETCHECK: {
      const auto state = buttons.Find(window);
      return state ? static_cast<LRESULT>(state->check) : 0;
    }
    case BM_SETCHECK:
      return WithState(
          window, [](HWND w, ButtonState& s, WPARAM check) { SetCheck(w, s, check); }, wParam);
    case BM_GETSTATE: return OnGetState(window);
    case BM_SETSTATE:
      return WithState(
          window, [](HWND w, ButtonState& s, WPARAM on) { SetPushed(w, s, on != 0); }, wParam);
    case BM_SETSTYLE: return OnSetStyle(window, wParam, lParam);
    case WM_SETTEXT: {
      // The default procedure stores the text first; OnPaint then reads the new text back from the
      // window.
      const LRESULT result = DefWindowProc(window, message, wParam, lParam);
      Redraw(window);
      return result;
    }
    case WM_ENABLE:
      if (!wParam)
        WithState(
            window, [](HWND w, ButtonState& s, WPARAM) { CancelPress(w, s); }, 0);
      Redraw(window);
      return 0;
    case WM_SETFONT:
      if (const auto state = buttons.Find(window)) state->font = static_cast<HFONT>(wParam);
      if (LOWORD(lParam)) Redraw(window);
      return 0;
    case WM_GETFONT: {
      const auto state = buttons.Find(window);
      return state ? state->font : 0;
    }
    default: break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace controls
