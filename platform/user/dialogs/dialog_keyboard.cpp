// IsDialogMessage: the keys of a dialog. Each control is asked WM_GETDLGCODE first and keeps the
// keys it wants (an edit its characters, a multi-line edit Enter and Tab, a dropped-down combo
// box everything); the dialog takes Tab, the arrows within a group, Enter, Escape and the
// mnemonics of buttons and of the statics that label the control after them.
#include <string>

#include "kernel/ansi_case.h"
#include "user/controls/controls.h"
#include "user/dialogs/dialog_focus.h"
#include "user/dialogs/dialogs.h"
#include "user/message_box.h"
#include "user/user.h"

namespace dialogs {
namespace {

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

// Its own style decides, so that the order is the same before the dialog shows.
bool CanTakeFocus(HWND control) { return (StyleOf(control) & WS_VISIBLE) != 0 && IsWindowEnabled(control); }

std::string TextOf(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The letter after a single '&', upper case; 0 when there is none ("&&" is an ampersand).
char MnemonicOf(const std::string& text) {
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != '&') continue;
    if (text[at + 1] != '&') return kernel::AnsiToUpper(text[at + 1]);
    ++at;
  }
  return '\0';
}

bool IsStaticWithoutPrefix(HWND control) {
  char name[16] = "";
  GetClassName(control, name, sizeof name);
  return kernel::AnsiUpperCopy(name) == "STATIC" && (StyleOf(control) & SS_NOPREFIX) != 0;
}

// A button pushes itself as Space pushes it, so that it does what a click would.
void Push(HWND button) {
  SendMessage(button, WM_KEYDOWN, VK_SPACE, 0);
  SendMessage(button, WM_KEYUP, VK_SPACE, 0);
}

// The control a label names: the next one after it that is not itself a label.
HWND LabelledBy(HWND label) {
  for (HWND next = GetWindow(label, GW_HWNDNEXT); next != 0; next = GetWindow(next, GW_HWNDNEXT)) {
    if (CanTakeFocus(next) && !(DialogCodeOf(next) & DLGC_STATIC)) return next;
  }
  return 0;
}

// From the control after `from`, going round, the first whose mnemonic is `letter`.
bool PressMnemonic(HWND dialog, HWND from, char letter) {
  letter = kernel::AnsiToUpper(letter);
  if (letter == '\0') return false;
  HWND control = from;
  for (HWND first = 0;;) {
    control = control != 0 ? GetWindow(control, GW_HWNDNEXT) : 0;
    if (control == 0) control = GetWindow(dialog, GW_CHILD);
    if (control == 0 || control == first) return false;
    if (first == 0) first = control;
    if (!CanTakeFocus(control) || IsStaticWithoutPrefix(control) || MnemonicOf(TextOf(control)) != letter) continue;
    const LRESULT code = DialogCodeOf(control);
    if (code & DLGC_STATIC) {
      FocusControl(dialog, LabelledBy(control));
      return true;
    }
    if (code & DLGC_BUTTON) {
      if (!IsPushButton(code)) FocusControl(dialog, control);
      Push(control);
      return true;
    }
  }
}

void MoveInGroup(HWND dialog, HWND control, bool previous) {
  const HWND next = GetNextDlgGroupItem(dialog, control, previous);
  if (next == 0 || next == control) return;
  FocusControl(dialog, next);
  // Arriving on a radio button chooses it.
  if (DialogCodeOf(next) & DLGC_RADIOBUTTON) Push(next);
}

// Enter: the focused push button, else the default one, else IDOK.
void PressEnter(HWND dialog, HWND control, LRESULT code) {
  HWND button = IsPushButton(code) ? control : 0;
  WORD id = static_cast<WORD>(GetDlgCtrlID(button));
  if (button == 0) {
    const LRESULT defaultId = SendMessage(dialog, DM_GETDEFID, 0, 0);
    id = HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : static_cast<WORD>(IDOK);
    button = GetDlgItem(dialog, id);
  }
  if (button != 0 && !IsWindowEnabled(button)) {
    MessageBeep(0);
    return;
  }
  SendMessage(dialog, WM_COMMAND, id, MAKELONG(button, BN_CLICKED));
}

void PressEscape(HWND dialog) {
  const HWND cancel = GetDlgItem(dialog, IDCANCEL);
  if (cancel != 0 && !IsWindowEnabled(cancel)) {
    MessageBeep(0);
    return;
  }
  SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELONG(cancel, BN_CLICKED));
}

bool HandleKeyDown(HWND dialog, const MSG& message, HWND control, LRESULT code) {
  switch (message.wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      FocusControl(dialog, GetNextDlgTabItem(dialog, control, GetKeyState(VK_SHIFT) < 0));
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (code & DLGC_WANTARROWS) return false;
      MoveInGroup(dialog, control, message.wParam == VK_LEFT || message.wParam == VK_UP);
      return true;
    case VK_RETURN: PressEnter(dialog, control, code); return true;
    case VK_ESCAPE: PressEscape(dialog); return true;
    default: return false;
  }
}

// True when the dialog took the message.
bool HandleDialogKey(HWND dialog, const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_CHAR && message.message != WM_SYSCHAR) return false;
  const HWND control = ControlOf(dialog, message.hwnd);
  if (message.message == WM_SYSCHAR) return PressMnemonic(dialog, control, static_cast<char>(message.wParam));
  const LRESULT code = message.hwnd != dialog ? DialogCodeOf(message.hwnd, &message) : 0;
  if (code & DLGC_WANTMESSAGE) return false;
  if (message.message == WM_KEYDOWN) return HandleKeyDown(dialog, message, control, code);
  return !(code & DLGC_WANTCHARS) && PressMnemonic(dialog, control, static_cast<char>(message.wParam));
}

}  // namespace
}  // namespace dialogs

BOOL IsDialogMessage(HWND dialog, MSG* message) {
  if (message == nullptr || !IsWindow(dialog)) return FALSE;
  if (message->hwnd != dialog && !IsChild(dialog, message->hwnd)) return FALSE;
  if (dialogs::HandleDialogKey(dialog, *message)) return TRUE;
  const HWND focusBefore = GetFocus();
  TranslateMessage(message);
  DispatchMessage(message);
  // A click may have moved the focus onto a push button or away from one.
  if (IsWindow(dialog) && GetFocus() != focusBefore) dialogs::ShowDefaultBorder(dialog);
  return TRUE;
}
