// A long random run of clicks, keys and messages against a drop-down list combo box: the
// selection stays a real item or none, and the list is shown, holds the mouse and is dropped
// all at once or not at all.
#include <gtest/gtest.h>

#include <random>

#include "control_test_program.h"
#include "win16.h"

namespace controls_test {
namespace {

TEST(ComboBoxRandom, StateStaysConsistent) {
  HWND combo = 0;
  HWND other = 0;
  ControlTestProgram program([&](HWND parent) {
    combo = CreateWindow("combobox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 10, 150, 100, parent,
                         static_cast<HMENU>(2), 0, nullptr);
    other = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE, 200, 10, 100, 20, parent, static_cast<HMENU>(3),
                         0, nullptr);
  });
  std::mt19937 random(7);
  const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  const UINT keys[] = {VK_UP, VK_DOWN,   VK_HOME,   VK_END, VK_PRIOR, VK_NEXT,
                       VK_F4, VK_RETURN, VK_ESCAPE, 'B',    'Q'};
  const char* items[] = {"Bee", "Quail", "Ant", "Bat", "Quoll"};
  HWND list = 0;
  for (int step = 0; step < 500; ++step) {
    switch (pick(7)) {
      case 0: SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items[pick(5)])); break;
      case 1: SendMessage(combo, CB_DELETESTRING, static_cast<WPARAM>(pick(6) - 1), 0); break;
      case 2: SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(pick(8) - 2), 0); break;
      case 3: {
        // Alt only with the arrows: Alt+F4 would close the program.
        const UINT key = keys[pick(std::size(keys))];
        program.driver().Key(key, {.alt = (key == VK_UP || key == VK_DOWN) && pick(3) == 0});
        break;
      }
      case 4: program.driver().Click(combo, pick(150), 5); break;
      case 5:
        if (list != 0 && pick(2)) {
          program.driver().Click(list, 10, pick(80));
        } else {
          program.driver().Click(program.parent(), pick(390), pick(290));
        }
        break;
      default:
        if (pick(4) == 0) SendMessage(combo, CB_RESETCONTENT, 0, 0);
        if (pick(3) == 0) SetFocus(pick(2) ? combo : other);
        break;
    }
    const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    const int selection = static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0));
    ASSERT_GE(selection, -1) << step;
    ASSERT_LT(selection, count) << step;
    const bool dropped = SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    if (dropped) {
      RECT field;
      GetWindowRect(combo, &field);
      list = WindowFromPoint(POINT{field.left + 3, field.bottom + 3});
      ASSERT_EQ(GetCapture(), list) << step;
      ASSERT_EQ(GetFocus(), combo) << step;
    } else {
      if (list != 0) {
        ASSERT_NE(GetCapture(), list) << step;
        ASSERT_FALSE(IsWindowVisible(list)) << step;
      }
    }
  }
}

}  // namespace
}  // namespace controls_test
