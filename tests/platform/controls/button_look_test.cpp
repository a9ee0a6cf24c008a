// The button kinds as they are drawn, pixel for pixel, against reference images kept beside
// this file in button_looks/. An image that differs fails the test; run the test program with
// WIN16_WRITE_REFERENCE_IMAGES=1 to write the images anew after a change of look made on
// purpose, and look at them before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend/png_file.h"
#include "control_test_program.h"
#include "platform/backend/png_reading.h"
#include "win16.h"

namespace controls_test {
namespace {

const std::filesystem::path kReferenceFolder =
    std::filesystem::path(WIN16_SOURCE_DIR) / "tests/platform/controls/button_looks";

struct Look {
  const char* name;
  const char* text;
  DWORD style;
  SIZE size;
  // What is done to the button before it is drawn.
  bool focused = false;
  bool pushed = false;
  UINT check = BST_UNCHECKED;
  bool disabled = false;
};

constexpr SIZE kPushSize{72, 24};
constexpr SIZE kCheckSize{110, 20};
constexpr SIZE kGroupSize{120, 50};

const Look kLooks[] = {
    {"push", "&Cancel", BS_PUSHBUTTON, kPushSize},
    {"push_default", "OK", BS_DEFPUSHBUTTON, kPushSize},
    {"push_focused", "OK", BS_DEFPUSHBUTTON, kPushSize, true},
    {"push_pushed", "OK", BS_DEFPUSHBUTTON, kPushSize, true, true},
    {"push_disabled", "&Help", BS_PUSHBUTTON, kPushSize, false, false, BST_UNCHECKED, true},
    {"check", "&Weighted", BS_AUTOCHECKBOX, kCheckSize},
    {"check_checked", "&Weighted", BS_CHECKBOX, kCheckSize, true, false, BST_CHECKED},
    {"check_disabled", "Weighted", BS_CHECKBOX, kCheckSize, false, false, BST_CHECKED, true},
    {"radio", "&Letter", BS_AUTORADIOBUTTON, kCheckSize},
    {"radio_checked", "&Percent", BS_RADIOBUTTON, kCheckSize, true, false, BST_CHECKED},
    {"group", "&Grades", BS_GROUPBOX, kGroupSize},
};

// The pixels of the button's window on the screen.
host::Surface Capture(const host::Surface& screen, HWND button) {
  RECT rect;
  GetWindowRect(button, &rect);
  host::Surface captured;
  captured.Resize(rect.right - rect.left, rect.bottom - rect.top);
  for (int y = 0; y < captured.height; ++y) {
    for (int x = 0; x < captured.width; ++x) captured.At(x, y) = screen.At(rect.left + x, rect.top + y);
  }
  return captured;
}

// The first pixel that differs, as text, or "" when the two are alike.
std::string FirstDifference(const host::Surface& drawn, const host::Surface& reference) {
  if (drawn.width != reference.width || drawn.height != reference.height) {
    return "size " + std::to_string(drawn.width) + "x" + std::to_string(drawn.height) + " against " +
           std::to_string(reference.width) + "x" + std::to_string(reference.height);
  }
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      if (drawn.At(x, y) != reference.At(x, y)) {
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return "";
}

HWND Make(HWND parent, const Look& look, int y) {
  const HWND button = CreateWindow("button", look.text, WS_CHILD | WS_VISIBLE | look.style, 10, y, look.size.cx,
                                   look.size.cy, parent, static_cast<HMENU>(100 + y), 0, nullptr);
  SendMessage(button, BM_SETCHECK, look.check, 0);
  if (look.focused) SetFocus(button);
  if (look.pushed) SendMessage(button, BM_SETSTATE, TRUE, 0);
  if (look.disabled) EnableWindow(button, FALSE);
  return button;
}

TEST(ButtonLook, EachKindIsDrawnAsItsReferenceImage) {
  const bool writing = std::getenv("WIN16_WRITE_REFERENCE_IMAGES") != nullptr;
  for (const Look& look : kLooks) {
    HWND button = 0;
    ControlTestProgram program([&](HWND parent) { button = Make(parent, look, 10); });
    program.driver().RunFor(0);
    const host::Surface drawn = Capture(program.driver().Screen(), button);
    const std::string path = (kReferenceFolder / (std::string(look.name) + ".png")).string();
    if (writing) {
      std::filesystem::create_directories(kReferenceFolder);
      ASSERT_TRUE(host::WritePng(drawn, path)) << path;
      continue;
    }
    const host::Surface reference = host::ReadPng(path);
    ASSERT_GT(reference.width, 0) << "no reference image " << path;
    EXPECT_EQ(FirstDifference(drawn, reference), "") << look.name;
  }
}

}  // namespace
}  // namespace controls_test
