// What the edit control shows: its text in the DC's colours on the parent's brush.
#include <gtest/gtest.h>

#include <algorithm>

#include "edit_test_support.h"
#include "gdi/text_trace.h"

namespace controls_test {
namespace {

// These tests check what reaches the screen, once by reading a pixel and once by reading the trace
// of drawn text. In both, the change is made first and RunFor(0) then lets the pending painting
// happen before anything is checked.
TEST(EditPaint, BackgroundIsTheBrushTheParentGives) {
  EditProgram program(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 16);
  const HWND edit = program.edit();
  constexpr COLORREF kGrey = RGB(170, 170, 170);
  program.program().AnswerControlColor(CTLCOLOR_EDIT, kGrey);
  SetWindowText(edit, "1");
  program.driver().RunFor(0);
  // The point lies far to the right of the single digit, so it shows background and not part of a
  // glyph.
  EXPECT_EQ(program.program().ScreenColor(edit, 150, 8), kGrey);
}

bool Drawn(HWND window, const std::string& text) {
  const auto& trace = gdi::TextTrace();
  return std::any_of(trace.begin(), trace.end(), [&](const gdi::DrawnText& drawn) {
    return drawn.window == window && drawn.text == text;
  });
}

TEST(EditPaint, TextIsDrawnAndAPasswordHidden) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  gdi::EnableTextTrace(true);
  gdi::ClearTextTrace();
  SetWindowText(edit, "hush");
  program.driver().RunFor(0);
  EXPECT_TRUE(Drawn(edit, "hush"));
  // Without this the plain "hush" from the first paint would still be in the trace and fail the
  // last check.
  gdi::ClearTextTrace();
  // The control was created without ES_PASSWORD, so the message alone must hide the text and cause
  // a repaint.
  SendMessage(edit, EM_SETPASSWORDCHAR, '*', 0);
  program.driver().RunFor(0);
  EXPECT_TRUE(Drawn(edit, "****"));
  EXPECT_FALSE(Drawn(edit, "hush"));
}

}  // namespace
}  // namespace controls_test
