// Placing the caret and selecting with the mouse.
#include <gtest/gtest.h>

#include "edit_test_support.h"

namespace controls_test {
namespace {

// These tests turn mouse positions into character offsets and check the selection that results.
// Target points are measured with WidthOf plus one pixel, which lands just past a boundary and so
// must round back to it, whatever the font's widths are. Clicks, drags and double clicks go
// through the driver; the Shift+click is sent as raw messages.
TEST(EditMouse, ClickPlacesTheCaretAtTheNearestCharacterBoundary) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  Load(edit, "abc def", 0, 0);
  const struct {
    int x;
    Selection expected;
  } cases[] = {
      {1, {0, 0}},
      {WidthOf(edit, "abc") + 1, {3, 3}},
      {WidthOf(edit, "abc de") + 1, {6, 6}},
      {190, {7, 7}},
  };
  for (const auto& c : cases) {
    program.driver().Click(edit, c.x, 5);
    EXPECT_EQ(SelectionOf(edit), c.expected) << c.x;
  }
}

TEST(EditMouse, DragSelectsAndShiftClickExtends) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  Load(edit, "abc def", 0, 0);
  // The press lands after "a" and the release after "abc d", so the selection runs from 1 to 5 and
  // holds "bc d".
  program.driver().MouseDown(edit, WidthOf(edit, "a") + 1, 5);
  program.driver().MouseMove(edit, WidthOf(edit, "abc d") + 1, 5);
  program.driver().MouseUp(edit, WidthOf(edit, "abc d") + 1, 5);
  EXPECT_EQ(SelectionOf(edit), (Selection{1, 5}));
  // Releasing the button must also give up the mouse capture, or later mouse input would still go
  // to the control.
  EXPECT_EQ(GetCapture(), nullptr);

  program.driver().MouseDown(edit, 190, 5);
  program.driver().MouseUp(edit, 190, 5);
  // The range travels in lParam, start in the low word and end in the high word; equal values
  // place a bare caret at 2.
  SendMessage(edit, EM_SETSEL, 0, MAKELONG(2, 2));
  // Shift+click: the anchor stays where the caret was. (The driver's clicks carry no keys, so
  // the messages go straight to the control.)
  SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELONG(190, 5));
  SendMessage(edit, WM_LBUTTONUP, MK_SHIFT, MAKELONG(190, 5));
  EXPECT_EQ(SelectionOf(edit), (Selection{2, 7}));
}

TEST(EditMouse, DoubleClickSelectsAWord) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  Load(edit, "abc def ghi", 0, 0);
  program.driver().DoubleClick(edit, WidthOf(edit, "abc d") + 1, 5);
  EXPECT_EQ(SelectionOf(edit), (Selection{4, 7}));
}

}  // namespace
}  // namespace controls_test
