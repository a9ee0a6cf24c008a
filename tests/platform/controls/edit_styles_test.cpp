// The edit styles as a table: what the user types, what the control keeps and what it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "edit_test_support.h"
#include "gdi/text_trace.h"

namespace controls_test {
namespace {

// The last text the edit drew, as the trace has it.
std::optional<gdi::DrawnText> LastDrawn(HWND edit) {
  const auto& trace = gdi::TextTrace();
  const auto found = std::find_if(trace.rbegin(), trace.rend(),
                                  [&](const gdi::DrawnText& drawn) { return drawn.window == edit; });
  return found == trace.rend() ? std::nullopt : std::optional(*found);
}

TEST(EditStyles, WhatIsTypedIsKeptAndShownAsTheStyleSays) {
  const struct {
    DWORD style;
    int limit;        // 0: the default
    const char* set;  // WM_SETTEXT before typing, the caret then put at its end
    const char* typed;
    const char* kept;
    const char* shown;
  } cases[] = {
      {ES_AUTOHSCROLL | ES_UPPERCASE, 0, "", "Grade b", "GRADE B", "GRADE B"},
      {ES_AUTOHSCROLL | ES_LOWERCASE, 0, "", "Grade B", "grade b", "grade b"},
      {ES_AUTOHSCROLL | ES_PASSWORD, 0, "", "secret", "secret", "******"},
      {ES_AUTOHSCROLL, 5, "", "123456", "12345", "12345"},
      // The program may set a longer text than the limit; the user cannot lengthen it.
      {ES_AUTOHSCROLL, 5, "100.00", "7", "100.00", "100.00"},
      {ES_AUTOHSCROLL, 5, "100.00", "\b\b\b958", "10095", "10095"},
  };
  for (const auto& c : cases) {
    EditProgram program(c.style);
    const HWND edit = program.edit();
    if (c.limit != 0) SendMessage(edit, EM_LIMITTEXT, static_cast<WPARAM>(c.limit), 0);
    const int end = static_cast<int>(std::string(c.set).size());
    Load(edit, c.set, end, end);
    gdi::EnableTextTrace(true);
    program.driver().Type(c.typed);
    program.driver().RunFor(0);
    EXPECT_EQ(TextOf(edit), c.kept) << c.typed;
    if (c.shown != nullptr) {
      const auto drawn = LastDrawn(edit);
      ASSERT_TRUE(drawn) << c.typed;
      EXPECT_EQ(drawn->text, c.shown) << c.typed;
    }
  }
}

TEST(EditStyles, WithoutAutoHScrollAFieldTakesOnlyWhatItShows) {
  const std::string typed(40, 'W');
  for (const DWORD style : {DWORD{0}, ES_AUTOHSCROLL}) {
    EditProgram program(style);
    const HWND edit = program.edit();
    program.driver().Type(typed);
    const std::string kept = TextOf(edit);
    if (style == ES_AUTOHSCROLL) {
      EXPECT_EQ(kept, typed);
      continue;
    }
    const HDC dc = GetDC(edit);
    const int width = LOWORD(GetTextExtent(dc, kept.c_str(), static_cast<int>(kept.size())));
    const int oneMore = LOWORD(GetTextExtent(dc, (kept + "W").c_str(), static_cast<int>(kept.size() + 1)));
    ReleaseDC(edit, dc);
    EXPECT_LE(width, 200);
    EXPECT_GT(oneMore, 200);
  }
}

// What a WM_SETTEXT shows, and the space left either side of it in a 200-pixel field.
TEST(EditStyles, AlignmentPlacesAShortTextInTheField) {
  const struct {
    DWORD style;
    const char* name;
  } cases[] = {{ES_LEFT, "left"}, {ES_CENTER, "centre"}, {ES_RIGHT, "right"}};
  for (const auto& c : cases) {
    EditProgram program(c.style | ES_AUTOHSCROLL);
    const HWND edit = program.edit();
    gdi::EnableTextTrace(true);
    SetWindowText(edit, "100.00");
    program.driver().RunFor(0);
    const auto drawn = LastDrawn(edit);
    ASSERT_TRUE(drawn) << c.name;
    const int before = drawn->rect.left;
    const int after = 200 - drawn->rect.right;
    if (c.style == ES_LEFT) {
      EXPECT_EQ(before, 0);
    } else if (c.style == ES_RIGHT) {
      EXPECT_EQ(after, 0);
    } else {
      EXPECT_LE(std::abs(before - after), 1) << before << " " << after;
    }
    // The caret and clicks follow the text where it stands: a click left of a right-aligned
    // text puts the caret before it, one on its last character after it.
    program.driver().Click(edit, before > 0 ? before - 1 : 0, 8);
    EXPECT_EQ(SelectionOf(edit), (Selection{0, 0})) << c.name;
    program.driver().Click(edit, drawn->rect.right - 1, 8);
    EXPECT_EQ(SelectionOf(edit), (Selection{6, 6})) << c.name;
  }
}

TEST(EditStyles, NoHideSelKeepsTheSelectionShownWithoutTheFocus) {
  for (const DWORD style : {DWORD{0}, ES_NOHIDESEL}) {
    EditProgram program(style | ES_AUTOHSCROLL);
    const HWND edit = program.edit();
    Load(edit, "      ", 0, 6);
    SetFocus(program.program().parent());
    program.driver().RunFor(0);
    const COLORREF expected = style == ES_NOHIDESEL ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(program.program().ScreenColor(edit, 4, 8), expected) << style;
  }
}

TEST(EditStyles, DialogCodes) {
  for (const DWORD style : {DWORD{0}, ES_MULTILINE}) {
    EditProgram program(style);
    const LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    EXPECT_EQ(SendMessage(program.edit(), WM_GETDLGCODE, 0, 0),
              style == ES_MULTILINE ? code | DLGC_WANTALLKEYS : code);
  }
}

}  // namespace
}  // namespace controls_test
