// The static control: labels drawn through DrawText with the flags of their style, at once
// when their text changes; rectangles and frames in the system colours.
#include <gtest/gtest.h>

#include <optional>

#include "control_test_program.h"
#include "gdi/text_trace.h"
#include "win16.h"

namespace controls_test {
namespace {

// The instance passed to the controls that look up an icon by their text.
constexpr HINSTANCE kProgram{1};

// Small icons drawn as rows of letters, each letter taking its colour from the list beside the
// name. '.' has no colour and stays transparent. The tests reach these icons only through control
// text, so nothing refers to this object by name.
const resources::Registration kResources{
    resources::Icon{"GRADES", {{'y', RGB(255, 255, 0)}}, {
        ".yy.",
        "yyyy",
    }},
    resources::Icon{7, {{'r', RGB(255, 0, 0)}}, {"rr"}},
};

// Searches the trace from its newest entry back, skipping other windows, so a window drawn several
// times gives its latest text. The result is empty when the window has drawn nothing since the
// trace was cleared.
std::optional<gdi::DrawnText> LastDrawn(HWND window) {
  const auto& trace = gdi::TextTrace();
  for (auto it = trace.rbegin(); it != trace.rend(); ++it) {
    if (it->window == window) return *it;
  }
  return std::nullopt;
}

TEST(Static, LabelsDrawTheirTextWithTheFlagsOfTheirStyle) {
  // DT_LEFT is 0, so the left-aligned rows really check that no other alignment bit is set.
  // SS_SIMPLE neither breaks lines nor expands tabs, and SS_NOPREFIX adds its flag to those of the
  // alignment.
  const struct {
    DWORD style;
    UINT format;
  } cases[] = {
      {SS_LEFT, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS},
      {SS_CENTER, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS},
      {SS_RIGHT, DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS},
      {SS_LEFTNOWORDWRAP, DT_LEFT | DT_EXPANDTABS},
      {SS_SIMPLE, DT_LEFT | DT_SINGLELINE},
      {SS_CENTER | SS_NOPREFIX, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX},
  };
  std::vector<HWND> labels;
  ControlTestProgram program([&](HWND parent) {
    int y = 0;
    for (const auto& c : cases) {
      // Labels are pushed in the order of the cases, so labels[i] belongs to cases[i]. Each is
      // placed 25 pixels below the last, which keeps the 20-pixel labels from overlapping.
      labels.push_back(CreateWindow("static", "Final", WS_CHILD | WS_VISIBLE | c.style, 10, y += 25, 100, 20,
                                    parent, 0, 0, nullptr));
    }
  });
  gdi::EnableTextTrace(true);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // With the trace emptied first, an entry found below can only come from this change of text.
    gdi::ClearTextTrace();
    // The new text shows at once, without waiting for the queue.
    SetWindowText(labels[i], "Final grade");
    const auto drawn = LastDrawn(labels[i]);
    // Stops the test here, since the lines below read the value.
    ASSERT_TRUE(drawn.has_value()) << i;
    EXPECT_EQ(drawn->text, "Final grade");
    EXPECT_TRUE(drawn->fromDrawText);
    EXPECT_EQ(drawn->format, cases[i].format) << i;
  }
}

TEST(Static, LabelsUseTheColoursTheParentGives) {
  HWND label = 0;
  ControlTestProgram program([&](HWND parent) {
    label =
        CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10, 100, 20, parent, 0, 0, nullptr);
  });
  program.AnswerControlColor(CTLCOLOR_STATIC, RGB(0, 128, 0));
  // The colour is chosen after the label was created, so it has to be painted again. RunFor(0)
  // then handles the pending paint before the pixel is read.
  InvalidateRect(label, nullptr, TRUE);
  program.driver().RunFor(0);
  // The label has no text, so the pixel in its middle shows the background.
  EXPECT_EQ(program.ScreenColor(label, 50, 10), RGB(0, 128, 0));
}

TEST(Static, RectanglesAndFramesTakeSystemColours) {
  const struct {
    DWORD style;
    int color;
    bool filled;
  } cases[] = {
      {SS_BLACKRECT, COLOR_WINDOWFRAME, true}, {SS_GRAYRECT, COLOR_BACKGROUND, true},
      {SS_WHITERECT, COLOR_WINDOW, true},      {SS_BLACKFRAME, COLOR_WINDOWFRAME, false},
      {SS_GRAYFRAME, COLOR_BACKGROUND, false}, {SS_WHITEFRAME, COLOR_WINDOW, false},
  };
  std::vector<HWND> shapes;
  ControlTestProgram program([&](HWND parent) {
    int y = 0;
    for (const auto& c : cases) {
      shapes.push_back(CreateWindow("static", "", WS_CHILD | WS_VISIBLE | c.style, 10, y += 30, 40, 20,
                                    parent, 0, 0, nullptr));
    }
  });
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    // The corner pixel belongs to a frame as well as to a rectangle, so it is checked for all
    // styles; only the filled ones must also show the colour in the middle.
    EXPECT_EQ(program.ScreenColor(shapes[i], 0, 0), GetSysColor(cases[i].color)) << i;
    if (cases[i].filled) {
      EXPECT_EQ(program.ScreenColor(shapes[i], 20, 10), GetSysColor(cases[i].color)) << i;
    }
  }
}

TEST(Static, AnIconControlTakesTheIconsSizeAndShowsIt) {
  HWND icon = 0;
  ControlTestProgram program([&](HWND parent) {
    // The size given, 100 x 5, is deliberately unlike an icon's, so the checks below show that the
    // control resized itself.
    icon = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_ICON, 10, 10, 100, 5, parent, 0, 0, nullptr);
  });
  RECT size;
  GetClientRect(icon, &size);
  EXPECT_EQ(size.right, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(size.bottom, GetSystemMetrics(SM_CYICON));
  const HICON hand = LoadIcon(0, IDI_HAND);
  ASSERT_NE(hand, nullptr);
  // Kept as a copy rather than a reference, so that it still holds the old pixels after the icon
  // is painted.
  const host::Surface before = program.driver().Screen();
  // STM_SETICON returns the icon it replaces, which is 0 because the control's text was empty.
  EXPECT_EQ(SendMessage(icon, STM_SETICON, static_cast<WPARAM>(hand), 0), 0);
  EXPECT_EQ(static_cast<HICON>(SendMessage(icon, STM_GETICON, 0, 0)), hand);
  program.driver().RunFor(0);
  const host::Surface& after = program.driver().Screen();
  POINT origin{0, 0};
  // The surface covers the whole screen, so the control's corner has to be converted before its
  // pixels can be compared.
  ClientToScreen(icon, &origin);
  int changed = 0;
  for (int y = 0; y < size.bottom; ++y) {
    for (int x = origin.x; x < origin.x + size.right; ++x) {
      // The comparison counts as 1 for each pixel that differs.
      changed += after.At(x, origin.y + y) != before.At(x, origin.y + y);
    }
  }
  EXPECT_GT(changed, 0);
}

// The text of an icon control names the program's icon, by name or as "#number".
TEST(Static, AnIconControlShowsTheProgramsIconItsTextNames) {
  HWND named = 0;
  HWND numbered = 0;
  HWND missing = 0;
  ControlTestProgram program([&](HWND parent) {
    // "grades" finds the icon registered as "GRADES", so case does not matter. With a size of 0 x
    // 0, the pixels can only show because the control takes the icon's size.
    named = CreateWindow("static", "grades", WS_CHILD | WS_VISIBLE | SS_ICON, 10, 10, 0, 0, parent, 0, kProgram,
                         nullptr);
    numbered = CreateWindow("static", "#7", WS_CHILD | WS_VISIBLE | SS_ICON, 60, 10, 0, 0, parent, 0, kProgram,
                            nullptr);
    missing = CreateWindow("static", "NONE", WS_CHILD | WS_VISIBLE | SS_ICON, 110, 10, 0, 0, parent, 0, kProgram,
                           nullptr);
  });
  EXPECT_EQ(program.ScreenColor(named, 1, 0), RGB(255, 255, 0));
  EXPECT_EQ(program.ScreenColor(named, 0, 0), GetSysColor(COLOR_WINDOW));  // transparent
  EXPECT_EQ(program.ScreenColor(numbered, 1, 0), RGB(255, 0, 0));
  // A name that matches no icon still gives a working control, only one without an icon.
  EXPECT_EQ(SendMessage(missing, STM_GETICON, 0, 0), 0);
}

// "&Final" is drawn as "Final" with its F underlined: the two differ in one row of pixels,
// under the F only.
TEST(Static, AMnemonicIsUnderlined) {
  HWND marked = 0;
  HWND plain = 0;
  ControlTestProgram program([&](HWND parent) {
    // Both labels have the same size and x and differ only in y, so equal offsets within them can
    // be compared pixel by pixel.
    marked = CreateWindow("static", "&Final", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, parent, 0, 0, nullptr);
    plain = CreateWindow("static", "Final", WS_CHILD | WS_VISIBLE, 10, 40, 100, 20, parent, 0, 0, nullptr);
  });
  const HDC dc = GetDC(plain);
  // The width is taken from the low word of the extent and marks where the F ends.
  const int widthOfF = LOWORD(GetTextExtent(dc, "F", 1));
  ReleaseDC(plain, dc);
  int differing = 0;
  int row = -1;
  bool oneRow = true;
  bool underF = true;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (program.ScreenColor(marked, x, y) == program.ScreenColor(plain, x, y)) continue;
      ++differing;
      // Remembers the first row with a difference; a difference in another row then clears oneRow.
      if (row < 0) row = y;
      oneRow = oneRow && y == row;
      underF = underF && x < widthOfF;
    }
  }
  // Needed because oneRow and underF start out true and would also pass if no underline were
  // drawn.
  EXPECT_GT(differing, 0);
  EXPECT_TRUE(oneRow);
  EXPECT_TRUE(underF);
}

TEST(Static, ClicksGoThroughToTheWindowBeneath) {
  HWND label = 0;
  ControlTestProgram program([&](HWND parent) {
    label = CreateWindow("static", "x", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, parent, 0, 0, nullptr);
  });
  // HTTRANSPARENT makes the system offer the mouse message to the window beneath, so a label does
  // not swallow clicks.
  EXPECT_EQ(SendMessage(label, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
  EXPECT_EQ(SendMessage(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

}  // namespace
}  // namespace controls_test
