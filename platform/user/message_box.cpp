#include "user/message_box.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gdi/gdi.h"
#include "backend/backend.h"
#include "kernel/critical_error.h"
#include "user/controls/controls.h"
#include "user/register_class_once.h"
#include "user/resources.h"
#include "user/user.h"

namespace {

constexpr char kDialogClass[] = "#32770";
constexpr char kDefaultCaption[] = "Error";

struct ButtonSet {
  std::vector<int> ids;
  int escapeAnswer;  // 0: Escape and the close command do nothing
};

ButtonSet ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, IDCANCEL}, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, IDRETRY, IDIGNORE}, 0};
    case MB_YESNOCANCEL: return {{IDYES, IDNO, IDCANCEL}, IDCANCEL};
    case MB_YESNO: return {{IDYES, IDNO}, 0};
    case MB_RETRYCANCEL: return {{IDRETRY, IDCANCEL}, IDCANCEL};
    default: return {{IDOK}, IDOK};
  }
}

const char* ButtonText(int id) {
  switch (id) {
    case IDCANCEL: return "Cancel";
    case IDABORT: return "&Abort";
    case IDRETRY: return "&Retry";
    case IDIGNORE: return "&Ignore";
    case IDYES: return "&Yes";
    case IDNO: return "&No";
    default: return "OK";
  }
}

LPCSTR IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
  }
}

// The letter after '&' in a button's text, upper case; 0 when it has none.
char MnemonicOf(const char* text) {
  const char* ampersand = std::strchr(text, '&');
  return ampersand != nullptr ? static_cast<char>(std::toupper(static_cast<unsigned char>(ampersand[1]))) : '\0';
}

struct Box {
  HWND window = 0;
  std::vector<HWND> buttons;
  std::size_t defaultButton = 0;  // the index of the one that starts with the focus
  int escapeAnswer = 0;
  HICON icon = 0;
  POINT iconAt{};
  int answer = 0;  // 0 while the box waits
  WindowProc classProcedure = nullptr;

  // The answer when the box ends without one: it was destroyed, or the program is quitting.
  int AnswerWhenGone() const { return escapeAnswer != 0 ? escapeAnswer : IDCANCEL; }
};

// The boxes showing, by window: a box can show while another waits (from a timer, say).
std::map<HWND, Box*>& OpenBoxes() {
  static std::map<HWND, Box*> boxes;
  return boxes;
}

LRESULT MessageBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto found = OpenBoxes().find(window);
  if (found == OpenBoxes().end()) return DefWindowProc(window, message, wParam, lParam);
  Box& box = *found->second;
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(lParam) == BN_CLICKED &&
          std::ranges::find(box.buttons, static_cast<HWND>(LOWORD(lParam))) != box.buttons.end()) {
        box.answer = wParam;
      }
      return 0;
    case WM_CLOSE:
      if (box.escapeAnswer != 0) box.answer = box.escapeAnswer;
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      if (box.icon != 0) DrawIcon(dc, box.iconAt.x, box.iconAt.y, box.icon);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      // Destroyed from outside (its owner went): the box ends as if closed.
      if (box.answer == 0) box.answer = box.AnswerWhenGone();
      break;
  }
  return CallWindowProc(box.classProcedure, window, message, wParam, lParam);
}

bool EnsureDialogClass() {
  WNDCLASS dialogClass;
  dialogClass.style = CS_GLOBALCLASS | CS_SAVEBITS;
  dialogClass.lpfnWndProc = DefWindowProc;
  dialogClass.hCursor = LoadCursor(0, IDC_ARROW);
  dialogClass.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  dialogClass.lpszClassName = kDialogClass;
  return user::RegisterClassOnce(dialogClass);
}

// The window that is no child, among the window and its parents.
HWND EnclosingTopLevel(HWND window) {
  while (window != 0 && (GetWindowLong(window, GWL_STYLE) & WS_CHILD) != 0) window = GetParent(window);
  return window;
}

// The windows the box keeps from the user, disabled while it shows and enabled again after.
class DisabledWindows {
 public:
  DisabledWindows(HWND owner, UINT type, HWND box) {
    if ((type & MB_MODEMASK) == MB_APPLMODAL) {
      Disable(owner);
      return;
    }
    EnumWindows(
        [](HWND window, LPARAM self) {
          reinterpret_cast<DisabledWindows*>(self)->candidates_.push_back(window);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(this));
    for (HWND window : std::exchange(candidates_, {})) {
      if (window != box) Disable(window);
    }
  }

  ~DisabledWindows() {
    for (HWND window : disabled_) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
  }

  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;

 private:
  void Disable(HWND window) {
    if (window != 0 && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      disabled_.push_back(window);
    }
  }

  std::vector<HWND> candidates_;
  std::vector<HWND> disabled_;
};

struct Layout {
  SIZE client;
  RECT text;
  POINT icon;
  SIZE button;
  POINT firstButton;
  int buttonStep;
};

SIZE TextExtent(HDC dc, const char* text) {
  SIZE size;
  GetTextExtentPoint(dc, text, static_cast<int>(std::strlen(text)), &size);
  return size;
}

// Sizes in the manner of a dialog template: margins, buttons and gaps follow the font, and the
// text wraps at two thirds of the screen's width.
Layout LayOut(HDC dc, const char* text, const char* caption, const std::vector<int>& ids, bool hasIcon) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  const int unitX = std::max(metrics.tmAveCharWidth, 1);
  const int unitY = std::max(metrics.tmHeight, 1);
  const int margin = unitY;
  const int iconSize = GetSystemMetrics(SM_CXICON);
  const int iconSpace = hasIcon ? iconSize + margin : 0;
  const int widest = GetSystemMetrics(SM_CXSCREEN) * 2 / 3;

  Layout layout{};
  layout.text = {margin + iconSpace, margin, widest - margin, margin};
  DrawText(dc, text, -1, &layout.text, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  const int textHeight = std::max<int>(layout.text.bottom - layout.text.top, unitY);
  if (hasIcon && textHeight < iconSize) {
    OffsetRect(&layout.text, 0, (iconSize - textHeight) / 2);
  }
  layout.text.bottom = layout.text.top + textHeight;
  layout.icon = {margin, margin};

  layout.button.cx = 10 * unitX;
  for (int id : ids) layout.button.cx = std::max<int>(layout.button.cx, TextExtent(dc, ButtonText(id)).cx + 2 * unitX);
  layout.button.cy = unitY * 7 / 4;
  layout.buttonStep = layout.button.cx + 2 * unitX;
  const int buttonsWidth = static_cast<int>(ids.size()) * layout.buttonStep - 2 * unitX;

  const int contentBottom = std::max<int>(layout.text.bottom, hasIcon ? margin + iconSize : 0);
  const int captionWidth = TextExtent(dc, caption).cx + GetSystemMetrics(SM_CXSIZE) + 2 * margin;
  layout.client.cx = std::max({static_cast<int>(layout.text.right) + margin, buttonsWidth + 2 * margin, captionWidth});
  layout.client.cx = std::min(layout.client.cx, std::max(widest, buttonsWidth + 2 * margin));
  layout.client.cy = contentBottom + margin + layout.button.cy + margin;
  layout.firstButton = {(layout.client.cx - buttonsWidth) / 2, contentBottom + margin};
  return layout;
}

// Centred over the owner when it shows, else on the screen; always wholly on the screen.
POINT PlaceOnScreen(HWND owner, SIZE size) {
  const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT area{0, 0, screen.cx, screen.cy};
  if (owner != 0 && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &area);
  POINT place{(area.left + area.right - size.cx) / 2, (area.top + area.bottom - size.cy) / 2};
  place.x = std::clamp<int>(place.x, 0, std::max<int>(screen.cx - size.cx, 0));
  place.y = std::clamp<int>(place.y, 0, std::max<int>(screen.cy - size.cy, 0));
  return place;
}

// Moves the focus to another button and makes it the default one, as Tab does in a dialog.
void FocusButton(const Box& box, HWND button) {
  for (HWND each : box.buttons) {
    SendMessage(each, BM_SETSTYLE, static_cast<WPARAM>(each == button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), TRUE);
  }
  SetFocus(button);
}

HWND FocusedButton(const Box& box) {
  const auto focused = std::ranges::find(box.buttons, GetFocus());
  return focused != box.buttons.end() ? *focused : 0;
}

void StepFocus(const Box& box, int direction) {
  const auto count = static_cast<int>(box.buttons.size());
  const auto at = std::ranges::find(box.buttons, FocusedButton(box)) - box.buttons.begin();
  const int next = at == count ? 0 : static_cast<int>((at + direction + count) % count);
  FocusButton(box, box.buttons[next]);
}

// The keys a dialog handles itself: they answer or move between the buttons. Space is left to
// the focused button, which pushes and clicks itself.
bool HandleDialogKey(Box& box, const MSG& message) {
  if (message.hwnd != box.window && !IsChild(box.window, message.hwnd)) return false;
  if (message.message == WM_KEYDOWN) {
    switch (message.wParam) {
      case VK_RETURN: {
        const HWND focused = FocusedButton(box);
        box.answer = GetDlgCtrlID(focused != 0 ? focused : box.buttons.front());
        return true;
      }
      case VK_ESCAPE:
        if (box.escapeAnswer != 0) box.answer = box.escapeAnswer;
        return true;
      case VK_TAB: StepFocus(box, GetKeyState(VK_SHIFT) < 0 ? -1 : 1); return true;
      case VK_LEFT:
      case VK_UP: StepFocus(box, -1); return true;
      case VK_RIGHT:
      case VK_DOWN: StepFocus(box, 1); return true;
      default: return false;
    }
  }
  if (message.message == WM_CHAR || message.message == WM_SYSCHAR) {
    const char typed = static_cast<char>(std::toupper(static_cast<unsigned char>(message.wParam)));
    for (HWND button : box.buttons) {
      const int id = GetDlgCtrlID(button);
      if (typed != '\0' && MnemonicOf(ButtonText(id)) == typed) box.answer = id;
    }
    // The characters of the keys above, and letters that name no button, go nowhere.
    return message.wParam != ' ';
  }
  return false;
}

int RunModalLoop(Box& box) {
  MSG message;
  while (box.answer == 0) {
    if (!GetMessage(&message, 0, 0, 0)) {
      // The program is ending: leave the quit message for the loop that waits for it.
      PostQuitMessage(static_cast<int>(message.wParam));
      return box.AnswerWhenGone();
    }
    if (HandleDialogKey(box, message)) continue;
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return box.answer;
}

HWND CreateChild(LPCSTR className, LPCSTR text, DWORD style, HWND box, int id) {
  return CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, box, static_cast<HMENU>(id), 0, nullptr);
}

void PlaceChildren(Box& box, HWND textWindow, const Layout& layout) {
  MoveWindow(textWindow, layout.text.left, layout.text.top, layout.text.right - layout.text.left,
             layout.text.bottom - layout.text.top, FALSE);
  for (std::size_t index = 0; index < box.buttons.size(); ++index) {
    MoveWindow(box.buttons[index], layout.firstButton.x + static_cast<int>(index) * layout.buttonStep,
               layout.firstButton.y, layout.button.cx, layout.button.cy, FALSE);
  }
  box.iconAt = layout.icon;
}

// Sizes the window so that its client area is `client`, whatever frame the window has.
SIZE WindowSizeFor(HWND window, SIZE client) {
  RECT outer;
  RECT inner;
  GetWindowRect(window, &outer);
  GetClientRect(window, &inner);
  return {client.cx + (outer.right - outer.left) - inner.right, client.cy + (outer.bottom - outer.top) - inner.bottom};
}

kernel::CriticalErrorAnswer AskAboutCriticalError(std::string_view message) {
  const std::string text(message);
  const int answer = MessageBox(0, text.c_str(), nullptr, MB_RETRYCANCEL | MB_ICONHAND | MB_SYSTEMMODAL);
  return answer == IDRETRY ? kernel::CriticalErrorAnswer::Retry : kernel::CriticalErrorAnswer::Cancel;
}

// Makes the box, hidden, with its text, buttons and icon in place; false (and nothing left
// behind) when a window could not be made.
bool BuildBox(Box& box, HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  const ButtonSet buttons = ButtonsOf(type);
  box.escapeAnswer = buttons.escapeAnswer;
  box.defaultButton = std::min<std::size_t>((type & MB_DEFMASK) >> 8, buttons.ids.size() - 1);
  // Clipping its children keeps the buttons, which paint as soon as they take the focus, from
  // being covered when the box paints its own background afterwards.
  box.window = CreateWindowEx(WS_EX_DLGMODALFRAME, kDialogClass, caption,
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0, 0, 100, 100, owner, 0, 0,
                              nullptr);
  if (box.window == 0) return false;
  box.classProcedure = reinterpret_cast<WindowProc>(GetWindowLong(box.window, GWL_WNDPROC));
  OpenBoxes()[box.window] = &box;
  SetWindowLong(box.window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageBoxProcedure));

  const HWND textWindow = CreateChild("static", text, SS_LEFT | SS_NOPREFIX, box.window, MESSAGE_BOX_TEXT_ID);
  bool complete = textWindow != 0;
  for (std::size_t index = 0; index < buttons.ids.size(); ++index) {
    const DWORD kind = index == box.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    const int id = buttons.ids[index];
    box.buttons.push_back(CreateChild("button", ButtonText(id), WS_TABSTOP | kind, box.window, id));
    complete = complete && box.buttons.back() != 0;
  }
  if (!complete) {
    OpenBoxes().erase(box.window);
    DestroyWindow(box.window);
    return false;
  }
  if (IconOf(type) != nullptr) box.icon = LoadIcon(0, IconOf(type));

  const HDC dc = GetDC(box.window);
  const Layout layout = LayOut(dc, text, caption, buttons.ids, box.icon != 0);
  ReleaseDC(box.window, dc);
  PlaceChildren(box, textWindow, layout);
  const SIZE size = WindowSizeFor(box.window, layout.client);
  const POINT place = PlaceOnScreen(owner, size);
  MoveWindow(box.window, place.x, place.y, size.cx, size.cy, FALSE);
  return true;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  if (!EnsureDialogClass()) return 0;
  owner = EnclosingTopLevel(owner);
  Box box;
  if (!BuildBox(box, owner, text != nullptr ? text : "", caption != nullptr ? caption : kDefaultCaption, type)) {
    return 0;
  }

  const HWND previousActive = GetActiveWindow();
  const HWND previousFocus = GetFocus();
  int answer = 0;
  {
    const DisabledWindows keptAway(owner, type, box.window);
    if (box.icon != 0) MessageBeep(type & MB_ICONMASK);
    ShowWindow(box.window, SW_SHOW);
    SetActiveWindow(box.window);
    SetFocus(box.buttons[box.defaultButton]);
    answer = RunModalLoop(box);
  }
  OpenBoxes().erase(box.window);
  if (IsWindow(box.window)) DestroyWindow(box.window);
  if (IsWindow(previousActive)) SetActiveWindow(previousActive);
  if (IsWindow(previousFocus)) SetFocus(previousFocus);
  return answer;
}

void MessageBeep(UINT type) { host::CurrentBackend().Beep(type); }

namespace user {

void InstallCriticalErrorPrompt() { kernel::SetCriticalErrorPrompt(AskAboutCriticalError); }

}  // namespace user
