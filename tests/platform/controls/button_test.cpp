// Buttons: clicks by mouse and space bar, the automatic kinds' checks, and what they tell the
// dialog manager.
#include <gtest/gtest.h>

#include "control_test_program.h"
#include "win16.h"

namespace controls_test {
namespace {

// Each button is 24 pixels high at the same x, so tests with several place them 30 apart in y to
// keep them from overlapping. The id travels in the menu parameter, as it does for child windows.
HWND MakeButton(HWND parent, const char* text, DWORD style, int id, int y) {
  return CreateWindow("button", text, WS_CHILD | WS_VISIBLE | style, 10, y, 120, 24, parent,
                      static_cast<HMENU>(id), 0, nullptr);
}

LRESULT CheckOf(HWND button) { return SendMessage(button, BM_GETCHECK, 0, 0); }

TEST(Button, AClickIsAReleaseInsideAfterAPressInside) {
  HWND button = 0;
  // The lambda runs while the program is being constructed and fills in the handle, so the button
  // can be used from the next line on.
  ControlTestProgram program(
      [&](HWND parent) { button = MakeButton(parent, "OK", BS_DEFPUSHBUTTON, 1, 10); });
  program.Forget();
  program.driver().MouseDown(button, 10, 10);
  EXPECT_TRUE(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
  // Mouse positions are relative to the button, which is 120 by 24, so this one is outside. The
  // pushed state goes while the mouse button is still held, and the release out there must not
  // notify.
  program.driver().MouseMove(button, 300, 200);
  EXPECT_FALSE(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
  program.driver().MouseUp(button, 300, 200);
  EXPECT_TRUE(program.Notifications().empty());
  program.driver().Click(button, 10, 10);
  // Space goes to the window with the focus, which the click before has given to the button. That
  // makes two notifications, one from each.
  program.driver().Key(VK_SPACE);
  EXPECT_EQ(program.Notifications(),
            (std::vector<Heard>{Notification(BN_CLICKED, button), Notification(BN_CLICKED, button)}));
  EXPECT_EQ(GetFocus(), button);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(Button, AutomaticCheckBoxesChangeBeforeTheParentHears) {
  HWND check = 0;
  HWND three = 0;
  ControlTestProgram program([&](HWND parent) {
    check = MakeButton(parent, "Check", BS_AUTOCHECKBOX, 1, 10);
    three = MakeButton(parent, "Three", BS_AUTO3STATE, 2, 40);
  });
  std::vector<LRESULT> checksHeard;
  // The check is read inside the notification, not afterwards. A button that told its parent first
  // and changed later would record the old values here.
  program.Observe([&](const Heard& heard) { checksHeard.push_back(CheckOf(heard.control)); });
  program.driver().Click(check, 5, 5);
  program.driver().Click(check, 5, 5);
  for (int i = 0; i < 3; ++i) program.driver().Click(three, 5, 5);
  // Two clicks take the check box to checked and back. Three clicks take the three-state box
  // through checked, indeterminate and unchecked.
  EXPECT_EQ(checksHeard, (std::vector<LRESULT>{BST_CHECKED, BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE,
                                               BST_UNCHECKED}));
  // A plain check box leaves its check to the program.
  SendMessage(check, BM_SETSTYLE, BS_CHECKBOX, TRUE);
  // The box is unchecked after its two earlier clicks. Were it still automatic, this click would
  // check it.
  program.driver().Click(check, 5, 5);
  EXPECT_EQ(CheckOf(check), BST_UNCHECKED);
  SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(CheckOf(check), BST_CHECKED);
}

TEST(Button, AnAutomaticRadioButtonClearsTheOthersOfItsGroup) {
  HWND radios[4] = {};
  ControlTestProgram program([&](HWND parent) {
    // WS_GROUP starts a group that runs up to the next control with the same style. The first
    // three buttons form one, and the fourth starts another, so its check survives the click on
    // "Three".
    radios[0] = MakeButton(parent, "One", BS_AUTORADIOBUTTON | WS_GROUP, 1, 10);
    radios[1] = MakeButton(parent, "Two", BS_AUTORADIOBUTTON, 2, 40);
    radios[2] = MakeButton(parent, "Three", BS_AUTORADIOBUTTON, 3, 70);
    radios[3] = MakeButton(parent, "Other group", BS_AUTORADIOBUTTON | WS_GROUP, 4, 100);
  });
  SendMessage(radios[0], BM_SETCHECK, 1, 0);
  SendMessage(radios[3], BM_SETCHECK, 1, 0);
  program.driver().Click(radios[2], 5, 5);
  EXPECT_EQ(CheckOf(radios[0]), BST_UNCHECKED);
  EXPECT_EQ(CheckOf(radios[1]), BST_UNCHECKED);
  EXPECT_EQ(CheckOf(radios[2]), BST_CHECKED);
  EXPECT_EQ(CheckOf(radios[3]), BST_CHECKED);
}

// The dialog manager asks for these codes to find the default push button and to treat radio
// buttons as such. A plain check box reports no more than being a button, and a group box answers
// like static text.
TEST(Button, DialogCodesNameTheKind) {
  const struct {
    DWORD style;
    LRESULT code;
  } cases[] = {
      {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_CHECKBOX, DLGC_BUTTON},
      {BS_GROUPBOX, DLGC_STATIC},
  };
  HWND button = 0;
  ControlTestProgram program([&](HWND parent) { button = MakeButton(parent, "b", BS_PUSHBUTTON, 1, 10); });
  for (const auto& c : cases) {
    // One button is restyled for each row, so the code has to follow the current kind and not the
    // one it was created with.
    SendMessage(button, BM_SETSTYLE, static_cast<WPARAM>(c.style), FALSE);
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), c.code) << c.style;
  }
}

}  // namespace
}  // namespace controls_test

namespace controls_test {
namespace {

// What each kind does with a click, with Space and with BM_SETCHECK: the parent hears
// BN_CLICKED for a click and for Space (a group box, which takes no part, for neither), and
// only the automatic kinds change their own check.
TEST(Button, EachKindAnswersClicksSpaceAndSetCheck) {
  // Each row runs on from the state before it: the automatic three-state box goes from unchecked
  // to 1 by the click and to 2 by Space. Kinds with two states take a BM_SETCHECK of 2 as checked,
  // and push buttons and group boxes keep no check at all.
  const struct {
    DWORD style;
    bool notifies;
    UINT checkAfterClick;  // from unchecked
    UINT checkAfterSpace;  // then Space
    UINT checkAfterSet2;   // then BM_SETCHECK 2
  } cases[] = {
      {BS_PUSHBUTTON, true, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED},
      {BS_DEFPUSHBUTTON, true, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED},
      {BS_CHECKBOX, true, BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED},
      {BS_AUTOCHECKBOX, true, BST_CHECKED, BST_UNCHECKED, BST_CHECKED},
      {BS_RADIOBUTTON, true, BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED},
      {BS_AUTORADIOBUTTON, true, BST_CHECKED, BST_CHECKED, BST_CHECKED},
      {BS_3STATE, true, BST_UNCHECKED, BST_UNCHECKED, BST_INDETERMINATE},
      {BS_AUTO3STATE, true, BST_CHECKED, BST_INDETERMINATE, BST_INDETERMINATE},
      {BS_GROUPBOX, false, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED},
  };
  for (const auto& c : cases) {
    HWND button = 0;
    // A new program for each row keeps focus and checks from carrying over.
    ControlTestProgram program([&](HWND parent) { button = MakeButton(parent, "b", c.style | WS_GROUP, 1, 10); });
    program.Forget();
    const std::vector<Heard> clicked =
        c.notifies ? std::vector<Heard>{Notification(BN_CLICKED, button)} : std::vector<Heard>{};
    program.driver().Click(button, 5, 5);
    EXPECT_EQ(program.Notifications(), clicked) << c.style;
    EXPECT_EQ(CheckOf(button), static_cast<LRESULT>(c.checkAfterClick)) << c.style;
    program.Forget();
    // The focus is set by hand because a click need not have given it to every kind. Notifications
    // were forgotten just before, so the exact comparison below also shows that gaining the focus
    // sends none.
    SetFocus(button);
    program.driver().Key(VK_SPACE);
    EXPECT_EQ(program.Notifications(), clicked) << c.style;
    EXPECT_EQ(CheckOf(button), static_cast<LRESULT>(c.checkAfterSpace)) << c.style;
    program.Forget();
    SendMessage(button, BM_SETCHECK, 2, 0);
    EXPECT_EQ(CheckOf(button), static_cast<LRESULT>(c.checkAfterSet2)) << c.style;
    EXPECT_TRUE(program.Notifications().empty()) << c.style;  // the program's own changes are not told
  }
}

// BM_SETSTATE shows a button pushed without a click; BM_GETSTATE reports it with the check
// and the focus.
TEST(Button, SetStatePushesWithoutAClick) {
  HWND button = 0;
  ControlTestProgram program([&](HWND parent) { button = MakeButton(parent, "b", BS_CHECKBOX, 1, 10); });
  program.Forget();
  SendMessage(button, BM_SETCHECK, BST_CHECKED, 0);
  SendMessage(button, BM_SETSTATE, TRUE, 0);
  // The check sits in the low bits, with pushed (4) and focus (8) added on top: 1 + 4 = 5 here, 13
  // once the button has the focus, and 9 after the push is taken back.
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_CHECKED | BST_PUSHED));
  SetFocus(button);
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_CHECKED | BST_PUSHED | BST_FOCUS));
  SendMessage(button, BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_CHECKED | BST_FOCUS));
  EXPECT_TRUE(program.Notifications().empty());
}

// A press that does not end in a release on the button is no click: dragged off, Space
// pressed and the focus taken away, or the button disabled while held.
TEST(Button, APressThatIsAbandonedIsNoClick) {
  HWND button = 0;
  HWND other = 0;
  ControlTestProgram program([&](HWND parent) {
    button = MakeButton(parent, "b", BS_PUSHBUTTON, 1, 10);
    other = MakeButton(parent, "o", BS_PUSHBUTTON, 2, 40);
  });
  program.Forget();
  program.driver().MouseDown(button, 5, 5);
  // At y 100 the mouse is below this button and the other one too.
  program.driver().MouseMove(button, 5, 100);
  program.driver().MouseUp(button, 5, 100);
  SetFocus(button);
  program.driver().KeyDown(VK_SPACE);
  // Losing the focus must cancel the press. The focus comes back before the key is released, so
  // the button does receive the release and still must not take it for a click.
  SetFocus(other);
  SetFocus(button);
  program.driver().KeyUp(VK_SPACE);
  program.driver().MouseDown(button, 5, 5);
  // Disabling the button in mid-press has to end the press itself, as the pushed state and the
  // mouse capture are both checked to be gone at the end.
  EnableWindow(button, FALSE);
  program.driver().MouseUp(button, 5, 5);
  EXPECT_TRUE(program.Notifications().empty());
  EXPECT_FALSE(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(Button, BmSetStyleChangesTheKindAndItsDialogCode) {
  HWND button = 0;
  ControlTestProgram program([&](HWND parent) { button = MakeButton(parent, "b", BS_PUSHBUTTON | WS_TABSTOP, 1, 10); });
  SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  // The kind is held in the low four bits of the style, so the mask leaves out window styles such
  // as WS_TABSTOP.
  EXPECT_EQ(GetWindowLong(button, GWL_STYLE) & 0x0F, static_cast<LONG>(BS_DEFPUSHBUTTON));
  EXPECT_TRUE(GetWindowLong(button, GWL_STYLE) & WS_TABSTOP);  // the other styles stay
  EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  SendMessage(button, BM_SETSTYLE, BS_RADIOBUTTON, TRUE);
  EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
}

}  // namespace
}  // namespace controls_test
