// Multi-line controls: lines wrapped to the width when they do not scroll sideways, and the
// scroll bar that WS_VSCROLL gives them.
#include <gtest/gtest.h>

#include <string>

#include "edit_test_support.h"

namespace controls_test {
namespace {

// These tests check how a multi-line edit control breaks text into lines and scrolls them. They
// set text, ask the control for its own line starts and lengths, and compare the answers with the
// string they set. The two helpers rely on that: offsets from the control are used directly as
// indexes into the test's copy, so both must hold the same characters. The scrolling test instead
// finds the bar as a child window and clicks it.
int WidthOf(HWND edit, const std::string& text) {
  const HDC dc = GetDC(edit);
  const int width = LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
  ReleaseDC(edit, dc);
  return width;
}

// EM_LINELENGTH takes a character offset, not a line number, so the line's start is looked up
// first and passed on.
std::string LineAt(const std::string& text, HWND edit, int line) {
  const auto start = static_cast<std::size_t>(SendMessage(edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
  const auto length =
      static_cast<std::size_t>(SendMessage(edit, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
  return text.substr(start, length);
}

TEST(EditLines, LinesWrapAtBlanksToTheWidth) {
  EditProgram program(ES_MULTILINE, 100);
  const HWND edit = program.edit();
  std::string text;
  for (int i = 0; i < 20; ++i) text += "word" + std::to_string(i) + " ";
  // Sixty letters without a blank leave no place to wrap, so this run has to be broken inside the
  // word.
  text += "\r\n" + std::string(60, 'x');
  SetWindowText(edit, text.c_str());
  const int lines = static_cast<int>(SendMessage(edit, EM_GETLINECOUNT, 0, 0));
  ASSERT_GT(lines, 4);
  RECT format;
  SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  std::string joined;
  for (int line = 0; line < lines; ++line) {
    const std::string shown = LineAt(text, edit, line);
    // Blanks at a wrap may hang past the right edge, so only the rest is measured. For a line of
    // blanks alone, npos + 1 is 0 and the result is empty.
    std::string trimmed = shown.substr(0, shown.find_last_not_of(' ') + 1);
    EXPECT_LE(WidthOf(edit, trimmed), format.right - format.left) << line;
    // Words stay whole; only the word too long for a line is broken.
    if (shown.find('x') == std::string::npos) {
      EXPECT_EQ(shown.back(), ' ') << line;
    }
    joined += shown;
    // A line's length leaves out its CR LF, so a real break has to be put back before the next
    // line is added. A wrapped line adds nothing, which lets the final comparison show that
    // wrapping lost or doubled no character.
    if (line + 1 < lines && text.compare(joined.size(), 2, "\r\n") == 0) joined += "\r\n";
  }
  EXPECT_EQ(joined, text);
}

TEST(EditLines, DownMovesThroughWrappedLines) {
  EditProgram program(ES_MULTILINE, 100);
  const HWND edit = program.edit();
  std::string text;
  for (int i = 0; i < 20; ++i) text += "word ";
  Load(edit, text, 0, 0);
  program.driver().Key(VK_DOWN);
  EXPECT_EQ(SelectionOf(edit).start, SendMessage(edit, EM_LINEINDEX, 1, 0));
  program.driver().Key(VK_END);
  EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(SelectionOf(edit).start), 0), 1);
}

TEST(EditLines, AScrollBarOfItsOwnScrollsTheLinesAndReports) {
  EditProgram program(ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL, 100);
  const HWND edit = program.edit();
  std::string text;
  for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\r\n";
  SetWindowText(edit, text.c_str());
  // The frame keeps no room for a scroll bar: the control carries its own.
  EXPECT_FALSE(GetWindowLong(edit, GWL_STYLE) & WS_VSCROLL);
  RECT client;
  GetClientRect(edit, &client);
  const HWND bar = ChildWindowFromPoint(edit, POINT{client.right - 3, client.bottom / 2});
  // ChildWindowFromPoint returns the parent itself where no child lies, so getting the edit back
  // would mean there is no bar.
  ASSERT_NE(bar, edit);
  program.program().Forget();
  program.driver().Click(bar, 5, client.bottom - 5);  // the down arrow
  EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 1);
  EXPECT_EQ(program.program().Notifications(),
            (std::vector<Heard>{Notification(EN_VSCROLL, edit), Notification(EN_VSCROLL, edit)}));
}

}  // namespace
}  // namespace controls_test
