// Modal and modeless dialogs made from declared templates, run by a program as a user meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "process/program_driver.h"
#include "win16.h"

namespace {

constexpr HINSTANCE kProgram{1};
// Ids from 100 up keep clear of IDOK and IDCANCEL, 1 and 2, which the dialog manager treats
// specially.
constexpr int kNameEdit = 100;
constexpr int kCheck = 101;
constexpr int kOne = 102;
constexpr int kTwo = 103;
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;

// The order of the controls is the tab order, and WS_GROUP starts a group that runs to the next
// WS_GROUP: One and Two, then OK and Cancel. Two has no WS_TABSTOP, so Tab enters the radio
// buttons at One. The keyboard test depends on this order and these styles, so changing a row here
// changes its expected steps.
const resources::Registration kTemplates{
    resources::Dialog{.name = "FORM", .x = 10, .y = 20, .width = 180, .height = 100,
                      .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, .caption = "Form",
                      .fontSize = 8, .fontName = "Helv", .controls = {
        {"&Name:", -1, "static", kShown | SS_LEFT, 4, 6, 30, 8},
        {"", kNameEdit, "edit", kShown | ES_LEFT | WS_BORDER | WS_TABSTOP, 40, 4, 100, 12},
        {"&Check", kCheck, "button", kShown | BS_AUTOCHECKBOX | WS_TABSTOP, 4, 22, 60, 10},
        {"&One", kOne, "button", kShown | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 4, 36, 40, 10},
        {"&Two", kTwo, "button", kShown | BS_AUTORADIOBUTTON, 4, 48, 40, 10},
        {"OK", IDOK, "button", kShown | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 30, 80, 40, 14},
        {"Cancel", IDCANCEL, "button", kShown | BS_PUSHBUTTON | WS_TABSTOP, 90, 80, 40, 14},
    }},
    resources::Dialog{.name = 7, .width = 60, .height = 30, .style = WS_POPUP | WS_CAPTION, .caption = "Numbered"},
    resources::Dialog{.name = "BROKEN", .width = 60, .height = 30, .style = WS_POPUP, .controls = {
        {"", 1, "no such class", kShown, 0, 0, 10, 10},
    }},
};

// What the program saw, for the test to read once the program is idle.
struct Seen {
  // Filled before the procedure looks at the message, so a count of 0 proves that a message never
  // arrived.
  std::vector<UINT> messages;
  std::vector<std::pair<int, WORD>> commands;  // id and notification
  int result = 0;
  BOOL ownerEnabledDuring = TRUE;
  // Starts as FALSE, so an expected TRUE can only come from the program having stored it.
  BOOL ownerEnabledAfter = FALSE;
  HWND activeAfter = 0;
  std::string name;
};
// Window procedures and program entry points have fixed signatures, so they share their state with
// the tests through these globals. SetUp resets them before each test, except the owner, which
// every program sets first.
Seen seen;
HWND owner = 0;
LPCSTR templateName = "FORM";
// Neither -1 nor 0 could mean none: the first is DialogBox's answer for failure, the second a
// result that one test ends with.
int endOnInit = -2;  // a value to end the dialog with at WM_INITDIALOG, -2 for none

// Serves the modal and the modeless dialog. FALSE leaves a message to the dialog's default
// processing; TRUE says it was handled.
BOOL FormProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  seen.messages.push_back(message);
  switch (message) {
    case WM_INITDIALOG:
      // EndDialog only marks the dialog as ending, so the procedure runs on and returns as usual.
      if (endOnInit != -2) EndDialog(dialog, endOnInit);
      seen.ownerEnabledDuring = IsWindowEnabled(owner);
      // TRUE lets the dialog manager set the focus, which puts it in the name field.
      return TRUE;
    case WM_COMMAND:
      // In the 16-bit layout wParam is the id alone, and the notification is the high word of
      // lParam.
      seen.commands.emplace_back(wParam, HIWORD(lParam));
      if (wParam == IDOK || wParam == IDCANCEL) {
        char name[32] = "";
        // The name is read here because the controls are gone once DialogBox has returned.
        GetDlgItemText(dialog, kNameEdit, name, sizeof name);
        seen.name = name;
        // Values other than the two ids, so a test can tell the result passed to EndDialog from
        // the command that led to it.
        EndDialog(dialog, wParam == IDOK ? 42 : 24);
      }
      return TRUE;
    default: return FALSE;
  }
}

int questionsAsked = 0;
bool askedInsideTheDialog = false;

// Counts the questions about ending the session and notes whether a dialog existed at that moment;
// #32770 is the class name of dialogs. Command 1 opens the form from inside the procedure, so that
// call returns only when the dialog has ended, and the program's outer loop waits behind it.
LRESULT OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_QUERYENDSESSION) {
    ++questionsAsked;
    askedInsideTheDialog = FindWindow("#32770", "Form") != nullptr;
    return TRUE;
  }
  if (message == WM_COMMAND && wParam == 1) {
    seen.result = DialogBox(kProgram, "FORM", window, FormProcedure);
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

HWND MakeOwner() {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = OwnerProcedure;
  windowClass.hInstance = kProgram;
  windowClass.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "DialogOwner";
  RegisterClass(&windowClass);
  // Placed away from the screen's corner, so a dialog positioned from the screen instead of the
  // owner's client area would be noticed.
  const HWND window = CreateWindow("DialogOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500, 400, 0, 0,
                                   kProgram, nullptr);
  SetActiveWindow(window);
  return window;
}

// The program behind most tests. DialogBox does not return until the dialog has ended or failed,
// so the lines after it record the state the dialog leaves behind.
int RunForm(HINSTANCE, HINSTANCE, LPSTR, int) {
  owner = MakeOwner();
  const FARPROC instance = MakeProcInstance(reinterpret_cast<FARPROC>(FormProcedure), kProgram);
  seen.result = DialogBox(kProgram, templateName, owner, instance);
  // Freed only now, because the dialog calls its procedure through this address as long as it
  // runs.
  FreeProcInstance(instance);
  seen.ownerEnabledAfter = IsWindowEnabled(owner);
  seen.activeAfter = GetActiveWindow();
  return 0;
}

// Gives the tests a handle that a modal DialogBox never returns to its caller; null when no such
// dialog exists.
HWND ShowingDialog(const char* caption = "Form") { return FindWindow("#32770", caption); }

class DialogBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seen = {};
    questionsAsked = 0;
    askedInsideTheDialog = false;
    templateName = "FORM";
    endOnInit = -2;
  }
};

TEST_F(DialogBoxTest, AMissingTemplateOrProcedureGivesMinusOneAndLeavesTheOwnerEnabled) {
  templateName = "NOSUCH";
  {
    host::ProgramDriver driver(RunForm, "");
    ASSERT_TRUE(driver.Finished());
  }
  EXPECT_EQ(seen.result, -1);
  EXPECT_TRUE(seen.ownerEnabledAfter);
  EXPECT_TRUE(seen.messages.empty());

  // This template does exist, so the failure comes later, at its control, and whatever was made by
  // then has to be taken down again.
  templateName = "BROKEN";
  {
    // The block ends one driver before the next program starts.
    host::ProgramDriver driver(RunForm, "");
    ASSERT_TRUE(driver.Finished()) << "a control of a class nobody registered";
  }
  EXPECT_EQ(seen.result, -1);
  EXPECT_TRUE(seen.ownerEnabledAfter);
  EXPECT_EQ(FindWindow("#32770", nullptr), nullptr) << "nothing is left behind";
}

TEST_F(DialogBoxTest, TemplatesAreFoundByNameWithoutRegardToCaseAndByNumber) {
  // The last two spell the same number, once as an integer resource and once as text.
  for (LPCSTR name : {"form", "FoRm", MAKEINTRESOURCE(7), "#7"}) {
    templateName = name;
    // Ends each dialog as soon as it starts: 5 means the template was found, where a missing one
    // would give -1.
    endOnInit = 5;
    host::ProgramDriver driver(RunForm, "");
    ASSERT_TRUE(driver.Finished());
    EXPECT_EQ(seen.result, 5);
  }
}

TEST_F(DialogBoxTest, EndDialogDuringInitialisationEndsBeforeAnythingShows) {
  // Zero is an ordinary result and must come back as such, not as a failure.
  endOnInit = 0;
  host::ProgramDriver driver(RunForm, "");
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(seen.result, 0);
  EXPECT_TRUE(seen.ownerEnabledAfter);
  EXPECT_EQ(std::ranges::count(seen.messages, WM_SHOWWINDOW), 0) << "the dialog never showed";
}

TEST_F(DialogBoxTest, TheOwnerIsDisabledWhileTheDialogRunsAndActiveAgainAfter) {
  host::ProgramDriver driver(RunForm, "");
  // The driver has already run the program up to its wait for input, so the modal dialog can be
  // found at once.
  const HWND dialog = ShowingDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowEnabled(owner));
  EXPECT_EQ(GetParent(dialog), owner);
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kNameEdit)) << "TRUE from WM_INITDIALOG: the first tab stop";

  driver.Click(owner, 10, 10);
  EXPECT_EQ(driver.BeepCount(), 1) << "a click on the disabled owner beeps";
  EXPECT_EQ(GetActiveWindow(), dialog);

  // The letters go to the name field, which has the focus, and Enter then chooses the default
  // button OK, hence 42.
  driver.Type("Ada");
  driver.Key(VK_RETURN);
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(seen.result, 42);
  EXPECT_EQ(seen.name, "Ada");
  EXPECT_TRUE(seen.ownerEnabledAfter);
  EXPECT_EQ(seen.activeAfter, owner);
}

TEST_F(DialogBoxTest, ThePositionIsInTheOwnersClientAreaInDialogUnits) {
  host::ProgramDriver driver(RunForm, "");
  const HWND dialog = ShowingDialog();
  ASSERT_NE(dialog, nullptr);
  // Position and size as in the template, turned into edges: 10, 20, 190, 120. MapDialogRect
  // replaces them with pixels.
  RECT units{10, 20, 10 + 180, 20 + 100};
  MapDialogRect(dialog, &units);
  POINT ownerOrigin{};
  ClientToScreen(owner, &ownerOrigin);
  RECT window;
  GetWindowRect(dialog, &window);
  RECT client;
  GetClientRect(dialog, &client);
  // The position is that of the outer corner, frame included, while the size below is that of the
  // client area.
  EXPECT_EQ(window.left, ownerOrigin.x + units.left);
  EXPECT_EQ(window.top, ownerOrigin.y + units.top);
  EXPECT_EQ(client.right, units.right - units.left) << "the template's size is the client area's";
  EXPECT_EQ(client.bottom, units.bottom - units.top);

  // The low word is the width of the base unit and the high word its height; characters are taller
  // than wide.
  const LONG base = GetDialogBaseUnits();
  EXPECT_GT(LOWORD(base), 0);
  EXPECT_GT(HIWORD(base), LOWORD(base));
  driver.Key(VK_ESCAPE);
}

TEST_F(DialogBoxTest, EscapeAndTheCloseBoxSendCancelToTheProcedure) {
  {
    host::ProgramDriver driver(RunForm, "");
    driver.Key(VK_ESCAPE);
    ASSERT_TRUE(driver.Finished());
    EXPECT_EQ(seen.result, 24);
    // Escape presses no button, yet arrives exactly once as if Cancel had been clicked.
    EXPECT_EQ(std::ranges::count(seen.commands, std::pair<int, WORD>{IDCANCEL, BN_CLICKED}), 1);
  }
  seen = {};
  {
    host::ProgramDriver driver(RunForm, "");
    // The close box takes the same way through IDCANCEL, so the result is again 24.
    driver.CloseHostWindow(ShowingDialog());
    ASSERT_TRUE(driver.Finished());
    EXPECT_EQ(seen.result, 24);
  }
}

struct KeyStep {
  UINT vk;
  host::Modifiers modifiers;
  int focusAfter;       // the id of the control with the focus afterwards
  int commandSent;      // the command the procedure received, 0 for none
};

TEST_F(DialogBoxTest, KeyboardNavigation) {
  constexpr host::Modifiers kNone{};
  constexpr host::Modifiers kShift{.shift = true};
  constexpr host::Modifiers kAlt{.alt = true};
  // From the name field, in order; each row starts where the one above left the focus.
  const KeyStep steps[] = {
      {VK_TAB, kNone, kCheck, 0},
      {VK_TAB, kNone, kOne, 0},
      {VK_DOWN, kNone, kTwo, kTwo},       // arrows stay in the group and choose the radio button
      {VK_DOWN, kNone, kOne, kOne},       // and go round in it
      {VK_TAB, kNone, IDOK, 0},
      {VK_RIGHT, kNone, IDCANCEL, 0},
      {VK_TAB, kNone, kNameEdit, 0},      // round the whole dialog
      {VK_TAB, kShift, IDCANCEL, 0},
      {VK_TAB, kShift, IDOK, 0},
      {'C', kAlt, kCheck, kCheck},        // a button's mnemonic clicks it
      {'N', kAlt, kNameEdit, 0},          // a label's mnemonic goes to what it labels
      {'T', kNone, kNameEdit, 0},         // the edit wants the letter: typed, no mnemonic
  };
  host::ProgramDriver driver(RunForm, "");
  const HWND dialog = ShowingDialog();
  ASSERT_NE(dialog, nullptr);
  for (const KeyStep& step : steps) {
    // Leaves only the commands caused by the key that follows.
    seen.commands.clear();
    driver.Key(step.vk, step.modifiers);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), step.focusAfter) << "key " << step.vk;
    // For a row with 0 this looks for a command with id 0, so a notification from the edit, id
    // 100, does not count as one sent.
    const bool sent = std::ranges::any_of(seen.commands, [&](const auto& c) { return c.first == step.commandSent; });
    EXPECT_EQ(step.commandSent != 0, sent) << "key " << step.vk << " command " << step.commandSent;
  }
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_CHECKED);
  // The first Down chose Two, the second went round to One and chose it again.
  EXPECT_EQ(IsDlgButtonChecked(dialog, kOne), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kTwo), BST_UNCHECKED);
  char name[8] = "";
  GetDlgItemText(dialog, kNameEdit, name, sizeof name);
  // Only the plain T was typed, as a small letter; the keys with Alt left nothing in the field.
  EXPECT_STREQ(name, "t");
  driver.Key(VK_ESCAPE);
}

// Asks the button itself: its dialog code has this flag only while it is drawn as the default one.
bool IsDefault(HWND dialog, int id) {
  return (SendDlgItemMessage(dialog, id, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
}

TEST_F(DialogBoxTest, TheDefaultBorderFollowsTheFocusedPushButtonAndComesBack) {
  host::ProgramDriver driver(RunForm, "");
  const HWND dialog = ShowingDialog();
  ASSERT_NE(dialog, nullptr);
  // The answer has the id in the low word and the mark that there is one in the high word.
  EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
  EXPECT_TRUE(IsDefault(dialog, IDOK));
  // TRUE says that wParam is a handle. Moving the focus by this message also moves the default
  // border, which a bare SetFocus would not be sure to do.
  SendMessage(dialog, WM_NEXTDLGCTL, static_cast<WPARAM>(GetDlgItem(dialog, IDCANCEL)), TRUE);
  EXPECT_TRUE(IsDefault(dialog, IDCANCEL));
  EXPECT_FALSE(IsDefault(dialog, IDOK));
  // The name field is no push button, so the border returns to the template's default.
  driver.Key(VK_TAB);  // to the name field
  EXPECT_TRUE(IsDefault(dialog, IDOK));
  EXPECT_FALSE(IsDefault(dialog, IDCANCEL));

  const HWND cancel = GetDlgItem(dialog, IDCANCEL);
  // Press and release are apart so that the border can be seen between them; the release completes
  // the click and ends the dialog.
  driver.MouseDown(cancel, 5, 5);
  EXPECT_TRUE(IsDefault(dialog, IDCANCEL)) << "a press gives the push button the focus and the border";
  driver.MouseUp(cancel, 5, 5);
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(seen.result, 24);
}

TEST_F(DialogBoxTest, EnterChoosesTheDefaultIdOrTheFocusedPushButton) {
  // A check box takes no Enter, so the second row gets the id set by DM_SETDEFID. In the third the
  // focused Cancel wins over the default OK.
  const struct {
    int focusFirst;
    int defaultId;  // 0: as the template says
    int command;
  } cases[] = {{kNameEdit, 0, IDOK}, {kCheck, IDCANCEL, IDCANCEL}, {IDCANCEL, 0, IDCANCEL}};
  for (const auto& c : cases) {
    seen = {};
    host::ProgramDriver driver(RunForm, "");
    const HWND dialog = ShowingDialog();
    ASSERT_NE(dialog, nullptr);
    if (c.defaultId != 0) SendMessage(dialog, DM_SETDEFID, c.defaultId, 0);
    SendMessage(dialog, WM_NEXTDLGCTL, static_cast<WPARAM>(GetDlgItem(dialog, c.focusFirst)), TRUE);
    // Cleared after the setup, so the first command is the one Enter caused.
    seen.commands.clear();
    driver.Key(VK_RETURN);
    ASSERT_FALSE(seen.commands.empty());
    EXPECT_EQ(seen.commands.front(), (std::pair<int, WORD>{c.command, BN_CLICKED}));
  }
}

// A modeless dialog in the program's own loop.

int RunModeless(HINSTANCE, HINSTANCE, LPSTR, int) {
  owner = MakeOwner();
  const HWND dialog = CreateDialog(kProgram, "FORM", owner, FormProcedure);
  // CreateDialog returns at once, and the template has no WS_VISIBLE, so the program shows the
  // dialog itself.
  ShowWindow(dialog, SW_SHOWNORMAL);
  MSG message;
  // IsWindow comes first: once the dialog is destroyed below, the loop ends without waiting for
  // another message.
  while (IsWindow(dialog) && GetMessage(&message, 0, 0, 0)) {
    // TRUE means the message has been dealt with, so dispatching it as well would deliver it
    // twice.
    if (!IsDialogMessage(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
    if (!seen.commands.empty() && seen.commands.back().first == IDOK) DestroyWindow(dialog);
  }
  seen.ownerEnabledAfter = IsWindowEnabled(owner);
  return 3;
}

TEST_F(DialogBoxTest, AModelessDialogTakesItsKeysThroughIsDialogMessage) {
  host::ProgramDriver driver(RunModeless, "");
  const HWND dialog = ShowingDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(IsWindowEnabled(owner)) << "a modeless dialog disables nothing";
  driver.Key(VK_TAB);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), kCheck);
  driver.Key(VK_SPACE);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_CHECKED);
  // Enter gives IDOK, the loop destroys the dialog and leaves, and the program returns its 3.
  driver.Key(VK_RETURN);
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(driver.ExitCode(), 3);
}

// The program's own loop, with the dialog opened from a command as a menu would.
int RunLoopWithDialogCommand(HINSTANCE, HINSTANCE, LPSTR, int) {
  owner = MakeOwner();
  // Posted, so the dialog opens from a dispatch inside the loop below and not before it starts.
  PostMessage(owner, WM_COMMAND, 1, 0);
  MSG message;
  while (GetMessage(&message, 0, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return 9;
}

TEST_F(DialogBoxTest, TheSessionEndingDuringAModalDialogAsksOnceTheDialogHasEnded) {
  host::ProgramDriver driver(RunLoopWithDialogCommand, "");
  ASSERT_NE(ShowingDialog(), nullptr);
  driver.HostBackend().QueueEvent(host::EventOf(host::EventKind::Quit));
  // Lets the program take in the queued event while the dialog's own loop is running.
  driver.RunFor(0);
  EXPECT_EQ(questionsAsked, 0) << "not while the dialog runs";
  ASSERT_NE(ShowingDialog(), nullptr) << "the dialog stays for the user to finish";
  driver.Key(VK_RETURN);
  ASSERT_TRUE(driver.Finished()) << "asked after the dialog, the program agreed and ended";
  EXPECT_EQ(seen.result, 42) << "the dialog ended with the user's answer";
  EXPECT_EQ(questionsAsked, 1);
  EXPECT_FALSE(askedInsideTheDialog);
  // The 9 comes from after the loop, so the program left by GetMessage returning 0 and was not cut
  // off.
  EXPECT_EQ(driver.ExitCode(), 9);
}

}  // namespace
