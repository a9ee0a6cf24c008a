// Long random runs of keys, typing and messages against each kind of edit control: whatever
// comes, the control keeps its limit, its selection inside the text and its line breaks whole.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "edit_test_support.h"

namespace controls_test {
namespace {

// Each test here drives one kind of edit control through 600 random steps and checks the same
// invariants after every one. RunRandomly sets the limit, picks an action and its arguments from a
// seeded generator, and hands the control to CheckInvariants with the step number, so a failure
// names the step that caused it.
constexpr std::size_t kLimit = 40;

// A failed ASSERT leaves only this function; the run goes on and later steps may report as well.
void CheckInvariants(HWND edit, int step) {
  const std::string text = TextOf(edit);
  ASSERT_LE(text.size(), kLimit) << "step " << step;
  const Selection selection = SelectionOf(edit);
  ASSERT_LE(selection.start, selection.end) << "step " << step;
  ASSERT_LE(static_cast<std::size_t>(selection.end), text.size()) << "step " << step;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool breakStart = text[i] == '\r';
    // A CR must have an LF right after it, so one at the very end of the text fails. For any other
    // character both sides are false.
    ASSERT_EQ(breakStart, i + 1 < text.size() && text[i + 1] == '\n' && breakStart) << "step " << step;
  }
}

void RunRandomly(DWORD style, unsigned seed) {
  EditProgram program(style, 40);
  const HWND edit = program.edit();
  SendMessage(edit, EM_LIMITTEXT, kLimit, 0);
  std::mt19937 random(seed);
  // Gives 0 to count - 1, so count must be above zero.
  const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  const UINT keys[] = {VK_LEFT, VK_RIGHT,  VK_UP,  VK_DOWN,   VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_DELETE,
                       VK_BACK, VK_RETURN, VK_TAB, VK_INSERT, 'X',     'C',    'V',      'Z'};
  for (int step = 0; step < 600; ++step) {
    switch (pick(6)) {
      case 0: program.driver().Type(std::string(1 + pick(5), static_cast<char>('a' + pick(3))) + " "); break;
      case 1: {
        // Alt only with Backspace (undo): Alt with letters would open the window's menu.
        const UINT key = keys[pick(std::size(keys))];
        program.driver().Key(
            key, {.shift = pick(2) == 0, .ctrl = pick(3) == 0, .alt = key == VK_BACK && pick(2) == 0});
        break;
      }
      case 2:
        // Positions go up to 49, beyond the limit of 40, and the start may exceed the end; the
        // control has to cope with both.
        SendMessage(edit, EM_SETSEL, 0, MAKELONG(static_cast<WORD>(pick(50)), static_cast<WORD>(pick(50))));
        break;
      case 3:
        // The empty string deletes the selection, and the other brings a line break even to
        // single-line controls.
        SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(pick(2) ? "one\r\ntwo" : ""));
        break;
      case 4: SendMessage(edit, pick(2) ? WM_VSCROLL : WM_HSCROLL, static_cast<WPARAM>(pick(9)), 0); break;
      // x runs from -10 to 209 and y from -10 to 49, so some clicks fall outside the control.
      default: program.driver().Click(edit, pick(220) - 10, pick(60) - 10); break;
    }
    CheckInvariants(edit, step);
  }
}

TEST(EditRandom, SingleLine) { RunRandomly(ES_AUTOHSCROLL, 1); }
TEST(EditRandom, SingleLineThatDoesNotScroll) { RunRandomly(ES_LEFT, 2); }
TEST(EditRandom, MultiLineLikeTheCellEditor) {
  RunRandomly(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 3);
}
TEST(EditRandom, MultiLineWrappedWithAScrollBar) {
  RunRandomly(ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, 4);
}

}  // namespace
}  // namespace controls_test
