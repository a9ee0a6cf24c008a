// MessageBox is a dialog like any other: its template is made for the text and the buttons,
// and the dialog manager runs it; its dialog procedure turns a button's command into the answer.
#include "user/message_box.h"

#include <algorithm>
#include <string>

#include "backend/backend.h"
#include "kernel/critical_error.h"
#include "user/controls/controls.h"
#include "user/dialogs/dialog_create.h"
#include "user/dialogs/dialogs.h"
#include "user/dialogs/modal_loop.h"
#include "user/message_box_layout.h"
#include "user/resources.h"
#include "user/user.h"
#include "user/user_state.h"

namespace {

constexpr char kDefaultCaption[] = "Error";

LPCSTR IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
  }
}

// Escape and the close box answer Cancel, or OK when OK is the only button; without either,
// they do nothing.
int EscapeAnswer(HWND box) {
  if (GetDlgItem(box, IDCANCEL) != 0) return IDCANCEL;
  if (GetDlgItem(box, IDOK) != 0) return IDOK;
  return 0;
}

bool IsAnswer(HWND box, WPARAM id) { return id >= IDOK && id <= IDNO && GetDlgItem(box, id) != 0; }

// Centred on the screen, whole on it.
void Centre(HWND box) {
  RECT rect;
  GetWindowRect(box, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const int x = std::max((GetSystemMetrics(SM_CXSCREEN) - width) / 2, 0);
  const int y = std::max((GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0);
  MoveWindow(box, x, y, width, height, FALSE);
}

BOOL MessageBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto type = static_cast<UINT>(lParam);
      if (const LPCSTR icon = IconOf(type)) SendDlgItemMessage(box, user::MESSAGE_BOX_ICON_ID, STM_SETICON, static_cast<WPARAM>(LoadIcon(0, icon)), 0);
      const std::vector<int> ids = user::MessageBoxButtons(type);
      const std::size_t defaultIndex = std::min<std::size_t>((type & MB_DEFMASK) >> 8, ids.size() - 1);
      Centre(box);
      SendMessage(box, WM_NEXTDLGCTL, static_cast<WPARAM>(GetDlgItem(box, ids[defaultIndex])), TRUE);
      return FALSE;
    }
    case WM_COMMAND:
      if (wParam == IDCANCEL && GetDlgItem(box, IDCANCEL) == 0) {
        if (const int answer = EscapeAnswer(box); answer != 0) EndDialog(box, answer);
      } else if (IsAnswer(box, wParam)) {
        EndDialog(box, wParam);
      }
      return TRUE;
    default: return FALSE;
  }
}

kernel::CriticalErrorAnswer AskAboutCriticalError(std::string_view message) {
  const std::string text(message);
  const int answer = MessageBox(0, text.c_str(), nullptr, MB_RETRYCANCEL | MB_ICONHAND | MB_SYSTEMMODAL);
  return answer == IDRETRY ? kernel::CriticalErrorAnswer::Retry : kernel::CriticalErrorAnswer::Cancel;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  const resources::Dialog declaration =
      user::MessageBoxTemplate(text != nullptr ? text : "", caption != nullptr ? caption : kDefaultCaption, type);
  const HWND previousFocus = GetFocus();
  const HWND box = dialogs::CreateHidden(0, declaration, owner, MessageBoxProcedure, type);
  if (box == 0) return 0;
  const int escapeAnswer = EscapeAnswer(box);
  if (IconOf(type) != nullptr) MessageBeep(type & MB_ICONMASK);
  const bool everyWindow = (type & MB_MODEMASK) != MB_APPLMODAL;
  const int answer = dialogs::RunModal(box, everyWindow ? dialogs::KeptAway::EveryWindow : dialogs::KeptAway::Owner);
  if (IsWindow(previousFocus)) SetFocus(previousFocus);
  // A box that went without an answer (destroyed with its owner, or the program quitting)
  // answers as Escape would.
  if (answer > 0) return answer;
  return escapeAnswer != 0 ? escapeAnswer : IDCANCEL;
}

void MessageBeep(UINT type) { host::CurrentBackend().Beep(type); }

namespace user {

void InstallCriticalErrorPrompt() { kernel::SetCriticalErrorPrompt(AskAboutCriticalError); }

}  // namespace user
