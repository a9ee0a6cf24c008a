// The Search window: every keyword of the help file, found as its first letters are typed, and
// the topics that have the chosen one.
#include <set>
#include <string>

#include "shell/help_topic_chooser.h"
#include "shell/help_viewer.h"
#include "shell/help_viewer_state.h"
#include "user/controls/controls.h"
#include "user/dialogs/dialogs.h"
#include "user/message_box.h"
#include "user/user.h"

namespace shell {
namespace {

constexpr int kTypedKeyword = 200;
constexpr int kKeywords = 201;
constexpr int kShowTopics = 202;
constexpr int kTopics = 203;
constexpr int kGoTo = 204;

// LBS_NOTIFY is what makes a list box report LBN_SELCHANGE and LBN_DBLCLK, which SearchProcedure
// acts on.
constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;

// Text beyond 255 characters is cut off to fit the buffer.
std::string TextOf(HWND dialog, int id) {
  char text[256] = "";
  GetDlgItemText(dialog, id, text, sizeof text);
  return text;
}

// The set lets a keyword shared by several topics into the list only once. It compares exactly, so
// "Copy" and "copy" are two entries. The order of adding does not matter, as the list box sorts
// itself (LBS_SORT).
void FillKeywords(HWND dialog) {
  std::set<std::string> seen;
  for (const HelpTopic& topic : HelpViewer().file.topics) {
    for (const std::string& keyword : topic.keywords) {
      if (seen.insert(keyword).second) SendDlgItemMessage(dialog, kKeywords, LB_ADDSTRING, 0, (LPARAM)keyword.c_str());
    }
  }
}

// The list follows what is typed: the first keyword that starts with it is selected.
void SelectTypedKeyword(HWND dialog) {
  const std::string typed = TextOf(dialog, kTypedKeyword);
  // LB_SELECTSTRING leaves the selection as it was when nothing matches, so it is cleared first.
  // Otherwise typing "xyz" could leave an earlier keyword selected, and ShowTopics would list that
  // one's topics.
  SendDlgItemMessage(dialog, kKeywords, LB_SETCURSEL, (WPARAM)-1, 0);
  if (!typed.empty()) SendDlgItemMessage(dialog, kKeywords, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)typed.c_str());
}

std::string SelectedText(HWND dialog, int id) {
  const LRESULT selected = SendDlgItemMessage(dialog, id, LB_GETCURSEL, 0, 0);
  // With nothing selected LB_GETCURSEL gives LB_ERR, which is negative; callers see that as an
  // empty string.
  if (selected < 0) return "";
  char text[256] = "";
  SendDlgItemMessage(dialog, id, LB_GETTEXT, (WPARAM)selected, (LPARAM)text);
  return text;
}

void ShowTopics(HWND dialog) {
  const std::string keyword = SelectedText(dialog, kKeywords);
  // The old topics go before the keyword is checked, so a beep for no keyword also leaves the
  // topic list empty.
  SendDlgItemMessage(dialog, kTopics, LB_RESETCONTENT, 0, 0);
  if (keyword.empty()) {
    MessageBeep(0);
    return;
  }
  const auto& topics = HelpViewer().file.topics;
  for (std::size_t topic = 0; topic < topics.size(); ++topic) {
    for (const std::string& candidate : topics[topic].keywords) {
      if (candidate != keyword) continue;
      const LRESULT item =
          SendDlgItemMessage(dialog, kTopics, LB_ADDSTRING, 0, (LPARAM)topics[topic].title.c_str());
      // The row keeps the topic's index as its item data, which EndWithChosenTopic reads back.
      // This tells topics with equal titles apart.
      SendDlgItemMessage(dialog, kTopics, LB_SETITEMDATA, (WPARAM)item, (LPARAM)topic);
      // A topic that names the keyword twice is still listed once.
      break;
    }
  }
  SendDlgItemMessage(dialog, kTopics, LB_SETCURSEL, 0, 0);
  // Enter now means Go To instead of Show Topics, and the focus moves to the topics. Pressing
  // Enter twice after typing a keyword therefore opens its first topic.
  SendMessage(dialog, DM_SETDEFID, kGoTo, 0);
  SetFocus(GetDlgItem(dialog, kTopics));
}

BOOL SearchProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // The list has to be filled before a keyword can be selected in it. `lParam` is the text
      // that ShowHelpSearch was given.
      FillKeywords(dialog);
      SetDlgItemText(dialog, kTypedKeyword, reinterpret_cast<LPCSTR>(lParam));
      SelectTypedKeyword(dialog);
      return TRUE;
    case WM_COMMAND:
      // In the 16-bit form of WM_COMMAND, wParam is the control's id and the high word of lParam
      // is the notification code.
      switch (static_cast<int>(wParam)) {
        case kTypedKeyword:
          if (HIWORD(lParam) == EN_CHANGE) SelectTypedKeyword(dialog);
          return TRUE;
        case kKeywords:
          // A selection is copied to the field only while the list has the focus. A selection made
          // by SelectTypedKeyword during typing must not overwrite the letters typed so far.
          if (HIWORD(lParam) == LBN_SELCHANGE && GetFocus() == GetDlgItem(dialog, kKeywords)) {
            SetDlgItemText(dialog, kTypedKeyword, SelectedText(dialog, kKeywords).c_str());
          }
          if (HIWORD(lParam) == LBN_DBLCLK) ShowTopics(dialog);
          return TRUE;
        case kTopics:
          if (HIWORD(lParam) == LBN_DBLCLK) EndWithChosenTopic(dialog, kTopics);
          return TRUE;
        case IDOK:  // Enter with no default button
        case kShowTopics:
          ShowTopics(dialog);
          return TRUE;
        case kGoTo:
          EndWithChosenTopic(dialog, kTopics);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

}  // namespace

// The order of the controls matters: it is the Tab order, and the letter of a label (Alt+W, Alt+T)
// leads to the control that follows it. Passing `typed` as a bare pointer works because the dialog
// is modal and has ended before this returns.
void ShowHelpSearch(const std::string& typed) {
  RunTopicChooser("Search", 262, 170,
                  {
                      {"Type a &word, or select one from the list.\nThen choose Show Topics.", -1, "static", kLabel, 6, 4, 190, 18},
                      {"", kTypedKeyword, "edit", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 6, 24, 190, 12},
                      {"", kKeywords, "listbox", kList | LBS_SORT, 6, 38, 190, 60},
                      {"&Show Topics", kShowTopics, "button", kButton | BS_DEFPUSHBUTTON, 204, 24, 52, 14},
                      {"Cancel", IDCANCEL, "button", kButton | BS_PUSHBUTTON, 204, 42, 52, 14},
                      {"Select a &topic, then choose Go To.", -1, "static", kLabel, 6, 104, 190, 10},
                      {"", kTopics, "listbox", kList, 6, 116, 190, 48},
                      {"&Go To", kGoTo, "button", kButton | BS_PUSHBUTTON, 204, 116, 52, 14},
                  },
                  SearchProcedure, (LPARAM)typed.c_str());
}

}  // namespace shell
