// Reading templates: what a Win16 template could not hold is refused with a reason, and a
// refused template makes no dialog and leaves nothing behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "user/dialogs/dialog_template.h"
#include "user_fixture.h"
#include "win16.h"

namespace user_test {
namespace {

// A template that is accepted as it stands. Each test changes a copy, so that a refusal can come
// only from that change.
resources::Dialog Plain() {
  return resources::Dialog{.name = "T", .width = 100, .height = 50, .style = WS_CAPTION, .caption = "Plain",
                           .controls = {{"OK", IDOK, "button", WS_VISIBLE | BS_DEFPUSHBUTTON, 4, 30, 40, 14}}};
}

// All the controls share the id 1, so the 255 that are accepted below also show that duplicate ids
// are no reason for refusal.
std::vector<resources::DialogControl> ManyControls(std::size_t count) {
  return std::vector<resources::DialogControl>(count, {"", 1, "static", WS_VISIBLE, 0, 0, 1, 1});
}

TEST(DialogTemplate, AWellFormedTemplateBecomesAPopupWithChildControls) {
  resources::Dialog declaration = Plain();
  // Both styles are there to be converted: DS_MODALFRAME has to appear as WS_EX_DLGMODALFRAME, and
  // WS_POPUP on a control has to give way to WS_CHILD. The dialog itself gets WS_POPUP although
  // Plain does not ask for it.
  declaration.style |= DS_MODALFRAME;
  declaration.controls.front().style |= WS_POPUP;
  const dialogs::TemplateReading reading = dialogs::ReadTemplate(declaration);
  ASSERT_TRUE(reading.layout) << reading.error;
  EXPECT_TRUE(reading.layout->style & WS_POPUP);
  EXPECT_TRUE(reading.layout->exStyle & WS_EX_DLGMODALFRAME);
  ASSERT_EQ(reading.layout->controls.size(), 1u);
  // Masking with both bits checks two things at once: WS_CHILD is set and WS_POPUP is gone.
  EXPECT_EQ(reading.layout->controls[0].style & (WS_CHILD | WS_POPUP), WS_CHILD);
  EXPECT_EQ(reading.layout->controls[0].id, IDOK);
}

TEST(DialogTemplate, WhatNoTemplateCouldHoldIsRefused) {
  // Positions and sizes are signed 16-bit words, from -32768 to 32767, so 40000 and -40000 do not
  // fit. Each function spoils one thing in a fresh copy of the valid template.
  const struct {
    const char* what;
    void (*spoil)(resources::Dialog&);
  } cases[] = {
      {"a negative width", [](resources::Dialog& d) { d.width = -1; }},
      {"a position beyond a word", [](resources::Dialog& d) { d.x = 40000; }},
      {"a control of negative height", [](resources::Dialog& d) { d.controls[0].height = -14; }},
      {"a control beyond a word", [](resources::Dialog& d) { d.controls[0].y = -40000; }},
      {"a control without a class", [](resources::Dialog& d) { d.controls[0].className.clear(); }},
      {"a class name that is only a NUL", [](resources::Dialog& d) { d.controls[0].className = std::string(1, '\0'); }},
      {"DS_SETFONT without a face", [](resources::Dialog& d) { d.style |= DS_SETFONT, d.fontSize = 8; }},
      {"DS_SETFONT at 0 points", [](resources::Dialog& d) { d.style |= DS_SETFONT, d.fontName = "Helv"; }},
      {"DS_SETFONT at 1000 points", [](resources::Dialog& d) { d.style |= DS_SETFONT, d.fontName = "Helv", d.fontSize = 1000; }},
      {"256 controls", [](resources::Dialog& d) { d.controls = ManyControls(256); }},
  };
  for (const auto& c : cases) {
    resources::Dialog declaration = Plain();
    c.spoil(declaration);
    const dialogs::TemplateReading reading = dialogs::ReadTemplate(declaration);
    EXPECT_FALSE(reading.layout) << c.what;
    EXPECT_FALSE(reading.error.empty()) << c.what;
  }
  // The number of controls is a byte in a Win16 template: 255 is the largest count, and 256 is
  // refused above.
  resources::Dialog most = Plain();
  most.controls = ManyControls(255);
  EXPECT_TRUE(dialogs::ReadTemplate(most).layout) << "255 controls fit";
}

TEST(DialogTemplate, TextsEndAtTheirFirstNul) {
  resources::Dialog declaration = Plain();
  // The lengths are given because a string built from the literal alone would stop at the NUL: 3 +
  // 1 + 4 characters make 8.
  declaration.caption = std::string("Cap\0tion", 8);
  declaration.controls[0].text = std::string("O\0K", 3);
  const dialogs::TemplateReading reading = dialogs::ReadTemplate(declaration);
  ASSERT_TRUE(reading.layout);
  EXPECT_EQ(reading.layout->caption, "Cap");
  EXPECT_EQ(reading.layout->controls[0].text, "O");
}

BOOL Accepting(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// NOFACE has a font size but no face, which DS_SETFONT needs. HUGE keeps every number within a
// word, but its sums are not: the edit's right edge would be at 30000 + 32767 = 62767 units.
const resources::Registration kBroken{
    resources::Dialog{.name = "NOFACE", .width = 50, .height = 20, .style = WS_POPUP | DS_SETFONT, .fontSize = 8},
    resources::Dialog{.name = "HUGE", .x = -30000, .y = 30000, .width = 32767, .height = 32767, .style = WS_POPUP | WS_VISIBLE,
                      .controls = {{"", 1, "edit", WS_VISIBLE, 30000, 30000, 32767, 32767}}},
};

class RefusedTemplateTest : public UserTest {};

TEST_F(RefusedTemplateTest, MakesNoDialogAndExtremeButValidOnesStayOnTheScreen) {
  EXPECT_EQ(CreateDialog(HINSTANCE{1}, "NOFACE", nullptr, Accepting), nullptr);
  // A modal call reports the refusal as -1, while CreateDialog gives a null window. The search by
  // the dialog class then shows that neither call left a window behind.
  EXPECT_EQ(DialogBox(HINSTANCE{1}, "NOFACE", nullptr, Accepting), -1);
  EXPECT_EQ(FindWindow("#32770", nullptr), nullptr);

  const HWND huge = CreateDialog(HINSTANCE{1}, "HUGE", nullptr, Accepting);
  ASSERT_NE(huge, nullptr);
  RECT rect;
  GetWindowRect(huge, &rect);
  // The template asks for a place far to the left and below, yet the window has to lie wholly on
  // the screen.
  EXPECT_GE(rect.left, 0);
  EXPECT_GE(rect.top, 0);
  EXPECT_LE(rect.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_LE(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
  // Lets the huge dialog and its edit handle their queued messages before they go.
  Log().Pump();
  DestroyWindow(huge);
}

}  // namespace
}  // namespace user_test
