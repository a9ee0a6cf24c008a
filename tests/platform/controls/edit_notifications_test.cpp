// The order of the edit control's notifications to its parent.
#include <gtest/gtest.h>

#include <algorithm>

#include "edit_test_support.h"
#include "gdi/text_trace.h"

namespace controls_test {
namespace {

// These tests pin down which notifications an edit control sends its parent, and in what order.
// Each one drives the control by keys, messages or focus changes and compares the list the parent
// has recorded; Forget empties that list so that setup does not count. Single-line and multi-line
// controls differ when the program sets the text, and this decides where Forget has to stand. The
// drawing order is checked through the text trace, which is shared and has to be switched on and
// cleared first.
constexpr DWORD kCellEditorStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;

// A match needs one drawn piece equal to the whole text, in any window.
bool TraceShows(const std::string& text) {
  const auto& trace = gdi::TextTrace();
  return std::any_of(trace.begin(), trace.end(),
                     [&](const gdi::DrawnText& drawn) { return drawn.text == text; });
}

TEST(EditNotifications, UpdateComesBeforeTheNewTextIsShownAndChangeAfter) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  Load(edit, "ab", 2, 2);
  // Loading text into a single-line control sends notifications of its own, so they are dropped
  // before the key is typed.
  program.program().Forget();
  gdi::EnableTextTrace(true);
  gdi::ClearTextTrace();
  std::vector<bool> shownAtNotification;
  // The observer looks at the trace while each notification is being delivered. "abc" must be
  // missing at EN_UPDATE and already drawn at EN_CHANGE, so the control has to paint between the
  // two and not wait for a later paint message.
  program.program().Observe([&](const Heard&) { shownAtNotification.push_back(TraceShows("abc")); });
  program.driver().Type("c");
  EXPECT_EQ(program.program().Notifications(),
            (std::vector<Heard>{Notification(EN_UPDATE, edit), Notification(EN_CHANGE, edit)}));
  EXPECT_EQ(shownAtNotification, (std::vector<bool>{false, true}));
}

TEST(EditNotifications, TypingBeyondTheLimitIsRefusedWithMaxTextOnly) {
  EditProgram program(kCellEditorStyle, 16);
  const HWND edit = program.edit();
  SendMessage(edit, EM_LIMITTEXT, 3, 0);
  Load(edit, "123", 3, 3);
  program.program().Forget();
  // Three characters are present and the limit is 3, so a fourth is refused whole: no EN_UPDATE or
  // EN_CHANGE goes with EN_MAXTEXT.
  program.driver().Type("4");
  EXPECT_EQ(TextOf(edit), "123");
  EXPECT_EQ(program.program().Notifications(), (std::vector<Heard>{Notification(EN_MAXTEXT, edit)}));
  // The parent decides whether to beep (the grade book does); the control itself is silent.
  EXPECT_EQ(program.driver().BeepCount(), 0);

  program.program().Forget();
  // With all three characters selected, the typed one replaces them: 3 - 3 + 1 = 1, well within
  // the limit. Loading after Forget is fine here because a multi-line control reports nothing when
  // the program sets its text.
  Load(edit, "123", 0, 3);
  program.driver().Type("4");
  EXPECT_EQ(TextOf(edit), "4");
  EXPECT_EQ(program.program().Notifications(),
            (std::vector<Heard>{Notification(EN_UPDATE, edit), Notification(EN_CHANGE, edit)}));
}

TEST(EditNotifications, FocusGainedAndLost) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  // The edit holds the focus from the start, so moving it to the parent is what produces
  // EN_KILLFOCUS.
  SetFocus(program.program().parent());
  SetFocus(edit);
  EXPECT_EQ(program.program().Notifications(),
            (std::vector<Heard>{Notification(EN_KILLFOCUS, edit), Notification(EN_SETFOCUS, edit)}));
}

TEST(EditNotifications, TextSetByTheProgramIsUnmodifiedAndSilentInAMultiLineControl) {
  EditProgram program(kCellEditorStyle, 16);
  const HWND edit = program.edit();
  SetWindowText(edit, "42");
  EXPECT_TRUE(program.program().Notifications().empty());
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), FALSE);
  program.driver().Type("1");
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), TRUE);
  // Setting the text clears the modify flag again, even after the user has typed.
  SetWindowText(edit, "7");
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), FALSE);
}

TEST(EditNotifications, TextSetByTheProgramIsAChangeInASingleLineControl) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  SetWindowText(edit, "42");
  EXPECT_EQ(program.program().Notifications(),
            (std::vector<Heard>{Notification(EN_UPDATE, edit), Notification(EN_CHANGE, edit)}));
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), FALSE);
}

// The grade book relays its grid scrolling through the editor: each scroll message sent to
// the control comes back to the parent as exactly one notification.
TEST(EditNotifications, EachScrollMessageIsReportedOnce) {
  // The short text has nothing to scroll in either direction, yet each message must still be
  // reported, since the parent acts on the notification and not on the control's own movement.
  EditProgram program(kCellEditorStyle, 16);
  const HWND edit = program.edit();
  SetWindowText(edit, "12");
  const struct {
    UINT message;
    WORD code;
    WORD notification;
  } cases[] = {
      {WM_VSCROLL, SB_LINEUP, EN_VSCROLL},    {WM_VSCROLL, SB_LINEDOWN, EN_VSCROLL},
      {WM_VSCROLL, SB_PAGEUP, EN_VSCROLL},    {WM_HSCROLL, SB_LINELEFT, EN_HSCROLL},
      {WM_HSCROLL, SB_LINERIGHT, EN_HSCROLL}, {WM_HSCROLL, SB_PAGERIGHT, EN_HSCROLL},
  };
  for (const auto& c : cases) {
    // Clearing the list for each case makes the comparison prove exactly one notification per
    // message.
    program.program().Forget();
    SendMessage(edit, c.message, c.code, 0);
    EXPECT_EQ(program.program().Notifications(), (std::vector<Heard>{Notification(c.notification, edit)}))
        << c.message << " " << c.code;
    EXPECT_EQ(TextOf(edit), "12");
  }
}

TEST(EditNotifications, ScrollingThatFollowsTheCaretReportsNothing) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  Load(edit, std::string(200, 'w'), 0, 0);
  program.program().Forget();
  program.driver().Key(VK_END);
  // The end of the text came into view: the caret is inside the control.
  POINT caret;
  GetCaretPos(&caret);
  // The text is far wider than the field, so a caret within these bounds shows that the view moved
  // with it. Home then has to scroll all the way back, to x = 0.
  EXPECT_GT(caret.x, 100);
  EXPECT_LT(caret.x, 200);
  program.driver().Key(VK_HOME);
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, 0);
  EXPECT_TRUE(program.program().Notifications().empty());
}

TEST(EditNotifications, AControlWithoutAutomaticScrollingTakesOnlyWhatFits) {
  // ES_LEFT is zero, so the control has no automatic scrolling of either kind.
  EditProgram program(ES_LEFT);
  const HWND edit = program.edit();
  program.driver().Type(std::string(100, 'w'));
  const std::string kept = TextOf(edit);
  // How many letters fit depends on the font, so only the bounds are checked: some were kept, not
  // all.
  EXPECT_GT(kept.size(), 0u);
  EXPECT_LT(kept.size(), 100u);
  const auto notifications = program.program().Notifications();
  // The letters that did fit report updates and changes too, so EN_MAXTEXT is searched for, not
  // expected alone.
  EXPECT_NE(std::find(notifications.begin(), notifications.end(), Notification(EN_MAXTEXT, edit)),
            notifications.end());
}

}  // namespace
}  // namespace controls_test
