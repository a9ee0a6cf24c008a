// Buttons: clicks by mouse and space bar, the automatic kinds' checks, and what they tell the
// dialog manager.
#include <gtest/gtest.h>

#include "control_test_program.h"
#include "win16.h"

namespace controls_test {
namespace {

HWND MakeButton(HWND parent, const char* text, DWORD style, int id, int y) {
  return CreateWindow("button", text, WS_CHILD | WS_VISIBLE | style, 10, y, 120, 24, parent,
                      static_cast<HMENU>(id), 0, nullptr);
}

LRESULT CheckOf(HWND button) { return SendMessage(button, BM_GETCHECK, 0, 0); }

TEST(Button, AClickIsAReleaseInsideAfterAPressInside) {
  HWND button = 0;
  ControlTestProgram program(
      [&](HWND parent) { button = MakeButton(parent, "OK", BS_DEFPUSHBUTTON, 1, 10); });
  program.Forget();
  program.driver().MouseDown(button, 10, 10);
  EXPECT_TRUE(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
  program.driver().MouseMove(button, 300, 200);
  EXPECT_FALSE(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
  program.driver().MouseUp(button, 300, 200);
  EXPECT_TRUE(program.Notifications().empty());
  program.driver().Click(button, 10, 10);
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
  program.Observe([&](const Heard& heard) { checksHeard.push_back(CheckOf(heard.control)); });
  program.driver().Click(check, 5, 5);
  program.driver().Click(check, 5, 5);
  for (int i = 0; i < 3; ++i) program.driver().Click(three, 5, 5);
  EXPECT_EQ(checksHeard, (std::vector<LRESULT>{BST_CHECKED, BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE,
                                               BST_UNCHECKED}));
  // A plain check box leaves its check to the program.
  SendMessage(check, BM_SETSTYLE, BS_CHECKBOX, TRUE);
  program.driver().Click(check, 5, 5);
  EXPECT_EQ(CheckOf(check), BST_UNCHECKED);
  SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(CheckOf(check), BST_CHECKED);
}

TEST(Button, AnAutomaticRadioButtonClearsTheOthersOfItsGroup) {
  HWND radios[4] = {};
  ControlTestProgram program([&](HWND parent) {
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
    SendMessage(button, BM_SETSTYLE, static_cast<WPARAM>(c.style), FALSE);
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), c.code) << c.style;
  }
}

}  // namespace
}  // namespace controls_test
