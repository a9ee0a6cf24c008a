// What a dialog and its controls receive, from creation on, compared with tables; the dialog
// is modeless here, so that the test drives it directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "user_fixture.h"
#include "win16.h"

namespace user_test {
namespace {

constexpr HINSTANCE kProgram{1};
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr int kFirst = 10;
constexpr int kEdit = 11;
constexpr int kSecond = 12;

// Two controls of a class of the test's own, with an edit between them.
const resources::Registration kTemplates{
    resources::Dialog{.name = "NOCAPTION", .width = 60, .height = 30, .style = WS_POPUP | DS_MODALFRAME | WS_VISIBLE},
    resources::Dialog{.name = "PROBES", .x = 4, .y = 4, .width = 120, .height = 60,
                      .style = WS_POPUP | WS_CAPTION | DS_SETFONT | WS_VISIBLE, .caption = "Probes", .fontSize = 8,
                      .fontName = "Helv", .controls = {
        {"first", kFirst, kRecorderClass, kShown | WS_TABSTOP, 4, 4, 40, 12},
        {"", kEdit, "edit", kShown | WS_BORDER | WS_TABSTOP, 50, 4, 60, 12},
        {"second", kSecond, kRecorderClass, kShown | WS_TABSTOP, 4, 20, 40, 12},
        {"OK", IDOK, "button", kShown | BS_DEFPUSHBUTTON | WS_TABSTOP, 4, 40, 40, 14},
        {"Cancel", IDCANCEL, "button", kShown | BS_PUSHBUTTON | WS_TABSTOP, 60, 40, 40, 14},
    }},
};

// These settings are globals because a dialog procedure is a plain function with no pointer to the
// test. SetUp puts them back before each test, and a test has to change them before it calls Open,
// as WM_INITDIALOG arrives while CreateDialog is still running.
BOOL initAnswer = TRUE;
int focusOnInit = 0;  // a control the procedure gives the focus itself, 0 for none
HBRUSH dialogBrush = 0;
// Each entry is the control's id from wParam and the notification code from the high word of
// lParam, as Win16 packs WM_COMMAND.
std::vector<std::pair<int, WORD>> commands;

// Every message is logged before the switch, so those the procedure leaves alone are seen too. The
// names are given at WM_INITDIALOG, but the tables expect them on earlier messages as well, such
// as the dialog's own WM_SETFONT.
BOOL RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Log().Record(dialog, message, wParam, lParam);
  switch (message) {
    case WM_INITDIALOG:
      Log().Name(dialog, "dialog");
      Log().Name(GetDlgItem(dialog, kFirst), "first");
      Log().Name(GetDlgItem(dialog, kSecond), "second");
      if (focusOnInit != 0) SetFocus(GetDlgItem(dialog, focusOnInit));
      // TRUE asks the dialog manager to set the focus itself, FALSE leaves it where the procedure
      // put it.
      return initAnswer;
    case WM_CTLCOLOR:
      // WM_CTLCOLOR is answered with the brush itself, not through DWL_MSGRESULT. The type in the
      // high word of lParam limits it to the dialog's own background; FALSE leaves the controls to
      // the default colours.
      return HIWORD(lParam) == CTLCOLOR_DLG && dialogBrush != 0 ? static_cast<BOOL>(static_cast<WORD>(dialogBrush))
                                                                 : FALSE;
    case WM_COMMAND: commands.emplace_back(wParam, HIWORD(lParam)); return TRUE;
    // TRUE only says that the message was handled; the number the sender gets is the one stored in
    // DWL_MSGRESULT.
    case WM_USER + 2:
      SetWindowLong(dialog, DWL_MSGRESULT, 77);
      return TRUE;
    default: return FALSE;
  }
}

class DialogMessagesTest : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    initAnswer = TRUE;
    focusOnInit = 0;
    dialogBrush = 0;
    commands.clear();
    // Cleared last, so that a test starts with nothing recorded during the set-up.
    Log().Clear();
  }

  // Pumping handles what creation left in the queue, so that the log is complete when the test
  // reads it.
  HWND Open() {
    const HWND dialog = CreateDialog(kProgram, "PROBES", 0, RecordingDialogProc);
    Log().Pump();
    return dialog;
  }
};

TEST_F(DialogMessagesTest, CreationSendsFontsThenInitDialogAndFocusesTheFirstTabStopWhenShown) {
  const HWND dialog = Open();
  ASSERT_NE(dialog, nullptr);
  const HWND first = GetDlgItem(dialog, kFirst);
  // The filter also asks for messages that the table lacks: no WM_KILLFOCUS may come, and the
  // procedure must not hear of the dialog's WM_CREATE. The edit and the buttons are missing
  // because they are not of the recorder class. The dialog is shown only after WM_INITDIALOG, in
  // spite of WS_VISIBLE in its template.
  const std::vector<Received> seen =
      Log().Messages({WM_CREATE, WM_SETFONT, WM_INITDIALOG, WM_SHOWWINDOW, WM_SETFOCUS, WM_KILLFOCUS});
  EXPECT_TRUE(SequenceIs(seen, {
                                   {"dialog", WM_SETFONT},
                                   {"first", WM_CREATE},
                                   {"first", WM_SHOWWINDOW, kSent, TRUE},
                                   {"first", WM_SETFONT},
                                   {"second", WM_CREATE},
                                   {"second", WM_SHOWWINDOW, kSent, TRUE},
                                   {"second", WM_SETFONT},
                                   {"dialog", WM_INITDIALOG, kSent, static_cast<WPARAM>(first)},
                                   {"dialog", WM_SHOWWINDOW, kSent, TRUE},
                                   {"first", WM_SETFOCUS},
                               }));
  EXPECT_EQ(GetFocus(), first);
  const auto font = static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
  EXPECT_NE(font, nullptr) << "DS_SETFONT makes the dialog's font";
  const auto setFont = Log().Messages({WM_SETFONT});
  ASSERT_FALSE(setFont.empty());
  EXPECT_EQ(setFont.front().wParam, static_cast<WPARAM>(font)) << "every control gets the dialog's font";
  DestroyWindow(dialog);
}

TEST_F(DialogMessagesTest, FalseFromInitDialogKeepsTheFocusWhereTheProcedurePutIt) {
  initAnswer = FALSE;
  focusOnInit = kSecond;
  const HWND dialog = Open();
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kSecond));
  DestroyWindow(dialog);
}

TEST_F(DialogMessagesTest, IsDialogMessageAsksWmGetDlgCodeBeforeHandlingAKey) {
  const HWND dialog = Open();
  const HWND first = GetDlgItem(dialog, kFirst);
  // A plain Tab moves from the first control to the edit. DLGC_WANTTAB and DLGC_WANTMESSAGE both
  // claim the key, so it goes to the control and the focus stays; DLGC_WANTARROWS claims only the
  // arrows and changes nothing for Tab.
  const struct {
    LRESULT code;
    int focusAfter;
    bool reachesControl;
  } cases[] = {
      {0, kEdit, false},
      {DLGC_WANTTAB, kFirst, true},
      {DLGC_WANTMESSAGE, kFirst, true},
      {DLGC_WANTARROWS, kEdit, false},
  };
  for (const auto& c : cases) {
    // A round may have moved the focus to the edit, so each starts by putting it back. TRUE in
    // lParam says that wParam is a window and not a direction.
    SendMessage(dialog, WM_NEXTDLGCTL, static_cast<WPARAM>(first), TRUE);
    Answer(WM_GETDLGCODE, c.code);
    // Cleared after the focus has moved, so that the first message seen below belongs to the Tab.
    Log().Clear();
    MSG tab;
    tab.hwnd = first;
    tab.message = WM_KEYDOWN;
    tab.wParam = VK_TAB;
    // TRUE is due even when the control gets the key, because IsDialogMessage then delivers it
    // itself and the caller must not dispatch it again. The count below checks that it arrives
    // exactly once.
    EXPECT_TRUE(IsDialogMessage(dialog, &tab));
    const auto seen = Log().Messages({WM_GETDLGCODE, WM_KEYDOWN});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().message, WM_GETDLGCODE) << "code " << c.code;
    EXPECT_EQ(seen.front().window, "first");
    EXPECT_EQ(std::ranges::count(seen, UINT{WM_KEYDOWN}, &Received::message), c.reachesControl ? 1 : 0)
        << "code " << c.code;
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.focusAfter) << "code " << c.code;
  }
  DestroyWindow(dialog);
}

TEST_F(DialogMessagesTest, WmCtlColorReachesTheProcedureAndPaintsTheBackground) {
  // The brush must exist before the dialog first paints, and is deleted only once the dialog that
  // uses it is gone.
  dialogBrush = CreateSolidBrush(RGB(255, 0, 0));
  const HWND dialog = Open();
  EXPECT_FALSE(Log().Messages({WM_CTLCOLOR}).empty());
  RECT client;
  GetClientRect(dialog, &client);
  // This corner is bare background: the template is 120 by 60 units, and its controls end at 110
  // across (50 + 60) and 54 down (40 + 14).
  POINT corner{client.right - 2, client.bottom - 2};
  ClientToScreen(dialog, &corner);
  EXPECT_EQ(Backend().Screen().At(corner.x, corner.y), host::PixelFromColor(RGB(255, 0, 0)));
  DestroyWindow(dialog);
  DeleteObject(dialogBrush);
}

// WM_CLOSE reaches the procedure as a click on IDCANCEL. The procedure here only records it, so
// the dialog stays open; with the button disabled no command comes, and a beep takes its place.
TEST_F(DialogMessagesTest, CloseIsCancelUnlessTheCancelButtonIsDisabled) {
  const HWND dialog = Open();
  SendMessage(dialog, WM_CLOSE, 0, 0);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands.back(), (std::pair<int, WORD>{IDCANCEL, BN_CLICKED}));
  EXPECT_TRUE(IsWindow(dialog)) << "closing a dialog is its procedure's decision";

  EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
  SendMessage(dialog, WM_CLOSE, 0, 0);
  EXPECT_EQ(commands.size(), 1u);
  EXPECT_EQ(Backend().BeepCount(), 1);
  DestroyWindow(dialog);
}

TEST_F(DialogMessagesTest, AHandledMessageAnswersWithDwlMsgResult) {
  const HWND dialog = Open();
  EXPECT_EQ(SendMessage(dialog, WM_USER + 2, 0, 0), 77);
  EXPECT_EQ(SendMessage(dialog, WM_USER + 3, 0, 0), 0) << "an unhandled one gets the default processing";
  DestroyWindow(dialog);
}

TEST_F(DialogMessagesTest, TabOrderSkipsHiddenAndDisabledControlsAndGroupsEndAtTheNextGroup) {
  const HWND dialog = Open();
  const auto item = [dialog](int id) { return GetDlgItem(dialog, id); };
  // The tab order is that of the template: first, edit, second, OK, Cancel. TRUE as the last
  // argument goes backwards, so from the first control it comes round to Cancel.
  EXPECT_EQ(GetNextDlgTabItem(dialog, item(kFirst), FALSE), item(kEdit));
  EXPECT_EQ(GetNextDlgTabItem(dialog, item(kFirst), TRUE), item(IDCANCEL)) << "going round";
  EnableWindow(item(kEdit), FALSE);
  ShowWindow(item(kSecond), SW_HIDE);
  // With the edit disabled and the second control hidden, OK is the next that can take the focus.
  // A null start means from the beginning.
  EXPECT_EQ(GetNextDlgTabItem(dialog, item(kFirst), FALSE), item(IDOK));
  EXPECT_EQ(GetNextDlgTabItem(dialog, nullptr, FALSE), item(kFirst));
  // No control has WS_GROUP: the whole dialog is one group.
  EXPECT_EQ(GetNextDlgGroupItem(dialog, item(IDCANCEL), FALSE), item(kFirst));
  // WS_GROUP on OK splits the dialog in two: first, edit and second, then OK and Cancel. From
  // Cancel the search now wraps to OK instead of the first control.
  SetWindowLong(item(IDOK), GWL_STYLE, GetWindowLong(item(IDOK), GWL_STYLE) | WS_GROUP);
  EXPECT_EQ(GetNextDlgGroupItem(dialog, item(IDCANCEL), FALSE), item(IDOK)) << "round within OK's group";
  EXPECT_EQ(GetNextDlgGroupItem(dialog, item(kFirst), TRUE), item(kFirst)) << "alone in its group once others are off";
  DestroyWindow(dialog);
}

TEST_F(DialogMessagesTest, ItemsByIdReadAndWriteNumbersTextsAndChecks) {
  const HWND dialog = Open();
  // The numbers have 16 bits: unsigned ones end at 65535, signed ones run from -32768 (0x8000) to
  // 32767, so "32768" fails only as signed. Blanks around a number are allowed, letters after it
  // are not. A failure reads as 0, and only the flag tells it from a real zero.
  const struct {
    const char* text;
    BOOL isSigned;
    UINT value;
    BOOL translated;
  } numbers[] = {
      {"42", FALSE, 42, TRUE},        {"  7  ", FALSE, 7, TRUE},   {"-12", TRUE, static_cast<UINT>(-12), TRUE},
      {"-12", FALSE, 0, FALSE},       {"65535", FALSE, 65535, TRUE}, {"65536", FALSE, 0, FALSE},
      {"32768", TRUE, 0, FALSE},      {"-32768", TRUE, 0x8000, TRUE}, {"12ab", FALSE, 0, FALSE},
      {"", FALSE, 0, FALSE},
  };
  for (const auto& n : numbers) {
    SetDlgItemText(dialog, kEdit, n.text);
    // Starts as the opposite of what is expected, so that a call which never writes the flag fails
    // the test.
    BOOL translated = !n.translated;
    EXPECT_EQ(GetDlgItemInt(dialog, kEdit, &translated, n.isSigned), n.value) << n.text;
    EXPECT_EQ(translated, n.translated) << n.text;
  }
  SetDlgItemInt(dialog, kEdit, static_cast<UINT>(-5), TRUE);
  char text[16];
  // The length returned leaves out the closing NUL.
  EXPECT_EQ(GetDlgItemText(dialog, kEdit, text, sizeof text), 2);
  EXPECT_STREQ(text, "-5");
  SetDlgItemInt(dialog, kEdit, 65535, FALSE);
  GetDlgItemText(dialog, kEdit, text, sizeof text);
  EXPECT_STREQ(text, "65535");
  // The buffer still holds "65535" here, so the check below proves that a missing control empties
  // it.
  EXPECT_EQ(GetDlgItemText(dialog, 999, text, sizeof text), 0);
  EXPECT_STREQ(text, "") << "no such control: an empty text";
  EXPECT_EQ(SendDlgItemMessage(dialog, 999, WM_GETTEXTLENGTH, 0, 0), 0);
  DestroyWindow(dialog);
}

TEST_F(DialogMessagesTest, EveryDialogIsAHostWindowOfItsOwnAndAMenuIsDrawnInItsOwner) {
  const HWND captioned = Open();
  // The captioned dialog owns both this one and the menu window, so destroying it at the end takes
  // them along.
  const HWND captionless = CreateDialog(kProgram, "NOCAPTION", captioned, RecordingDialogProc);
  const HWND menu = CreateWindow("#32768", "", WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0, 50, 50, captioned, nullptr,
                                 kProgram, nullptr);
  const auto kind = [this](HWND window) { return Backend().Kind(static_cast<host::HostWindowId>(window)); };
  EXPECT_EQ(kind(captioned), host::HostWindowKind::Unframed) << "the headless backend draws no frames";
  EXPECT_EQ(kind(captionless), host::HostWindowKind::Unframed) << "a dialog frame without a caption";
  EXPECT_EQ(kind(menu), host::HostWindowKind::InOwner);
  DestroyWindow(captioned);
}

}  // namespace
}  // namespace user_test
