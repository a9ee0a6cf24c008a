// The History window: the topics seen since the help file was opened, newest first.
#include "shell/help_topic_chooser.h"
#include "shell/help_viewer_state.h"
#include "user/controls/controls.h"
#include "user/dialogs/dialogs.h"
#include "user/message_box.h"
#include "user/user.h"

namespace shell {
namespace {

constexpr int kTopics = 200;

// The history holds indexes into the file's topics with the newest last, so it is read backwards.
void FillHistory(HWND dialog) {
  const HelpViewerState& viewer = HelpViewer();
  for (auto seen = viewer.history.rbegin(); seen != viewer.history.rend(); ++seen) {
    const LRESULT item =
        SendDlgItemMessage(dialog, kTopics, LB_ADDSTRING, 0, (LPARAM)viewer.file.topics[*seen].title.c_str());
    // A row's position says nothing about its topic, and titles may repeat, so the topic's index
    // is stored with the row.
    SendDlgItemMessage(dialog, kTopics, LB_SETITEMDATA, (WPARAM)item, (LPARAM)*seen);
  }
  SendDlgItemMessage(dialog, kTopics, LB_SETCURSEL, 0, 0);
}

BOOL HistoryProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    FillHistory(dialog);
    SetFocus(GetDlgItem(dialog, kTopics));
    // FALSE tells the dialog manager to leave the focus where SetFocus put it.
    return FALSE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (static_cast<int>(wParam)) {
    case kTopics:
      // The notification code is the high word of lParam and wParam is the control's id alone, as
      // 16-bit Windows packs WM_COMMAND.
      if (HIWORD(lParam) == LBN_DBLCLK) EndWithChosenTopic(dialog, kTopics);
      return TRUE;
    case IDOK:
      EndWithChosenTopic(dialog, kTopics);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// LBS_NOTIFY makes the list report double-clicks. LBS_SORT must stay out, since sorting by title
// would undo the newest-first order.
void ShowHelpHistory() {
  RunTopicChooser("Help History", 200, 120,
                  {
                      {"", kTopics, "listbox", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 6,
                       6, 188, 86},
                      {"&Go To", IDOK, "button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 82, 100, 52, 14},
                      {"Cancel", IDCANCEL, "button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 142, 100, 52, 14},
                  },
                  HistoryProcedure, 0);
}

}  // namespace shell
