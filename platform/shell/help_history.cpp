// The History window: the topics seen since the help file was opened, newest first.
#include "shell/help_viewer_state.h"
#include "user/controls/controls.h"
#include "user/dialogs/dialog_create.h"
#include "user/dialogs/dialogs.h"
#include "user/dialogs/modal_loop.h"
#include "user/message_box.h"
#include "user/user.h"

namespace shell {
namespace {

constexpr int kTopics = 200;

resources::Dialog HistoryTemplate() {
  resources::Dialog history;
  history.x = 20;
  history.y = 20;
  history.width = 200;
  history.height = 120;
  history.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  history.caption = "Help History";
  history.fontSize = 8;
  history.fontName = "Helv";
  history.controls = {
      {"", kTopics, "listbox", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 6, 6, 188, 86},
      {"&Go To", IDOK, "button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 82, 100, 52, 14},
      {"Cancel", IDCANCEL, "button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 142, 100, 52, 14},
  };
  return history;
}

void FillHistory(HWND dialog) {
  const HelpViewerState& viewer = HelpViewer();
  for (auto seen = viewer.history.rbegin(); seen != viewer.history.rend(); ++seen) {
    const LRESULT item =
        SendDlgItemMessage(dialog, kTopics, LB_ADDSTRING, 0, (LPARAM)viewer.file.topics[*seen].title.c_str());
    SendDlgItemMessage(dialog, kTopics, LB_SETITEMDATA, (WPARAM)item, (LPARAM)*seen);
  }
  SendDlgItemMessage(dialog, kTopics, LB_SETCURSEL, 0, 0);
}

// The topic chosen is returned as its index plus one, so that 0 stays Cancel.
void GoTo(HWND dialog) {
  const LRESULT selected = SendDlgItemMessage(dialog, kTopics, LB_GETCURSEL, 0, 0);
  if (selected < 0) return;
  EndDialog(dialog, static_cast<int>(SendDlgItemMessage(dialog, kTopics, LB_GETITEMDATA, (WPARAM)selected, 0)) + 1);
}

BOOL HistoryProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    FillHistory(dialog);
    SetFocus(GetDlgItem(dialog, kTopics));
    return FALSE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (static_cast<int>(wParam)) {
    case kTopics:
      if (HIWORD(lParam) == LBN_DBLCLK) GoTo(dialog);
      return TRUE;
    case IDOK:
      GoTo(dialog);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void ShowHelpHistory() {
  const HWND frame = HelpViewer().frame;
  if (frame == 0) return;
  const HWND history = dialogs::CreateHidden(0, HistoryTemplate(), frame, HistoryProcedure, 0);
  if (history == 0) return;
  const int chosen = dialogs::RunModal(history, dialogs::KeptAway::Owner);
  if (chosen > 0) GoToTopic(static_cast<std::size_t>(chosen - 1));
}

}  // namespace shell
