// Editing as tables: a text and selection, a key or typed text, the text and selection after.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "edit_test_support.h"

namespace controls_test {
namespace {

constexpr host::Modifiers kNone{};
constexpr host::Modifiers kShift{true, false, false};
constexpr host::Modifiers kCtrl{false, true, false};

// One row of the tables. Positions are character offsets; the anchor is the fixed end of the
// selection, the caret the moving one, and they are equal when nothing is selected. The expected
// selection is given lower end first, whichever end the caret is on.
struct EditingCase {
  const char* name;
  std::string text;
  int anchor;
  int caret;
  std::string typed;  // typed text, or empty to press `key`
  UINT key;
  host::Modifiers modifiers;
  std::string expectedText;
  Selection expected;
};

// All rows share one control, and Load sets text and selection anew for each, so rows do not
// depend on one another. Enter is given as typed "\r" and not as a key, since it acts as a
// character.
void RunCases(DWORD style, const std::vector<EditingCase>& cases) {
  EditProgram program(style);
  for (const EditingCase& c : cases) {
    Load(program.edit(), c.text, c.anchor, c.caret);
    if (c.typed.empty()) {
      program.driver().Key(c.key, c.modifiers);
    } else {
      program.driver().Type(c.typed);
    }
    EXPECT_EQ(TextOf(program.edit()), c.expectedText) << c.name;
    EXPECT_EQ(SelectionOf(program.edit()), c.expected) << c.name;
  }
}

TEST(EditEditing, SingleLineKeysAndTyping) {
  // In the rows with Shift the anchor stays put: Left from 2 leaves the anchor at 2 and the caret
  // at 1, read back as {1, 2}. One delete row selects backwards, from 2 to 1, to show that
  // direction does not matter.
  RunCases(ES_LEFT | ES_AUTOHSCROLL,
           {
               {"typing appends at the caret", "abc", 3, 3, "d", 0, kNone, "abcd", {4, 4}},
               {"typing inserts in the middle", "ac", 1, 1, "b", 0, kNone, "abc", {2, 2}},
               {"typing replaces the selection", "abc", 0, 3, "x", 0, kNone, "x", {1, 1}},
               {"backspace deletes before the caret", "abc", 3, 3, "", VK_BACK, kNone, "ab", {2, 2}},
               {"backspace at the start does nothing", "abc", 0, 0, "", VK_BACK, kNone, "abc", {0, 0}},
               {"backspace deletes the selection", "abcd", 1, 3, "", VK_BACK, kNone, "ad", {1, 1}},
               {"delete deletes after the caret", "abc", 1, 1, "", VK_DELETE, kNone, "ac", {1, 1}},
               {"delete at the end does nothing", "abc", 3, 3, "", VK_DELETE, kNone, "abc", {3, 3}},
               {"delete deletes the selection", "abc", 2, 1, "", VK_DELETE, kNone, "ac", {1, 1}},
               {"left moves one back", "abc", 2, 2, "", VK_LEFT, kNone, "abc", {1, 1}},
               {"left ends a selection at its start", "abc", 1, 3, "", VK_LEFT, kNone, "abc", {1, 1}},
               {"right ends a selection at its end", "abc", 0, 2, "", VK_RIGHT, kNone, "abc", {2, 2}},
               {"shift left extends", "abc", 2, 2, "", VK_LEFT, kShift, "abc", {1, 2}},
               {"shift home selects to the start", "abc", 3, 3, "", VK_HOME, kShift, "abc", {0, 3}},
               {"shift end selects to the end", "abc", 1, 1, "", VK_END, kShift, "abc", {1, 3}},
               {"home", "abc", 2, 2, "", VK_HOME, kNone, "abc", {0, 0}},
               {"end", "abc", 0, 0, "", VK_END, kNone, "abc", {3, 3}},
               {"ctrl left goes to the word's start", "abc def", 7, 7, "", VK_LEFT, kCtrl, "abc def", {4, 4}},
               {"ctrl left from a word's start goes to the previous word",
                "abc def",
                4,
                4,
                "",
                VK_LEFT,
                kCtrl,
                "abc def",
                {0, 0}},
               {"ctrl right goes to the next word", "abc def", 1, 1, "", VK_RIGHT, kCtrl, "abc def", {4, 4}},
               {"up is left on one line", "abc", 2, 2, "", VK_UP, kNone, "abc", {1, 1}},
               {"down is right on one line", "abc", 2, 2, "", VK_DOWN, kNone, "abc", {3, 3}},
               {"enter types nothing on one line", "abc", 3, 3, "\r", 0, kNone, "abc", {3, 3}},
           });
}

TEST(EditEditing, MultiLineKeys) {
  // A line break counts as two characters but is crossed and deleted as one. In "ab\r\ncd" the
  // second line starts at 4, so Backspace there removes both and leaves the caret at 2. Down from
  // offset 1 keeps column 1 and lands on 4 + 1 = 5.
  RunCases(
      ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
      {
          {"enter breaks the line", "ab", 2, 2, "\r", 0, kNone, "ab\r\n", {4, 4}},
          {"backspace joins lines", "ab\r\ncd", 4, 4, "", VK_BACK, kNone, "abcd", {2, 2}},
          {"delete joins lines", "ab\r\ncd", 2, 2, "", VK_DELETE, kNone, "abcd", {2, 2}},
          {"left steps over a line break", "ab\r\ncd", 4, 4, "", VK_LEFT, kNone, "ab\r\ncd", {2, 2}},
          {"home goes to the line's start", "ab\r\ncd", 6, 6, "", VK_HOME, kNone, "ab\r\ncd", {4, 4}},
          {"ctrl home goes to the text's start", "ab\r\ncd", 6, 6, "", VK_HOME, kCtrl, "ab\r\ncd", {0, 0}},
          {"end goes to the line's end", "ab\r\ncd", 0, 0, "", VK_END, kNone, "ab\r\ncd", {2, 2}},
          {"down keeps the column", "ab\r\nab", 1, 1, "", VK_DOWN, kNone, "ab\r\nab", {5, 5}},
          {"up keeps the column", "ab\r\nab", 5, 5, "", VK_UP, kNone, "ab\r\nab", {1, 1}},
          {"shift down selects to the next line", "ab\r\nab", 0, 0, "", VK_DOWN, kShift, "ab\r\nab", {0, 4}},
      });
}

TEST(EditEditing, CaseStylesConvertWhatIsTypedAndPasted) {
  EditProgram upper(ES_UPPERCASE | ES_AUTOHSCROLL);
  // The accented letter checks that conversion follows the Windows character set and is not
  // limited to A to Z: 0xE9 becomes 0xC9.
  upper.driver().Type("ab\xE9");
  EXPECT_EQ(TextOf(upper.edit()), "AB\xC9");
  Load(upper.edit(), "x", 0, 1);
  SendMessage(upper.edit(), WM_COPY, 0, 0);
  // Empties the control so that the result consists of the pasted text alone.
  SetWindowText(upper.edit(), "");
  SendMessage(upper.edit(), WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(upper.edit()), "X");
}

TEST(EditEditing, ReadOnlyRefusesTyping) {
  EditProgram program(ES_READONLY | ES_AUTOHSCROLL);
  Load(program.edit(), "abc", 3, 3);
  program.driver().Type("d");
  // Deleting is refused as well as typing; with one of the two let through, the text would no
  // longer be "abc".
  program.driver().Key(VK_BACK);
  EXPECT_EQ(TextOf(program.edit()), "abc");
}

TEST(EditEditing, UndoTakesBackARunOfTypingOrOneChangeAndRedoes) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  Load(edit, "x", 1, 1);
  // Loading the text leaves nothing to undo, so what follows starts from a clean state.
  EXPECT_EQ(SendMessage(edit, EM_CANUNDO, 0, 0), FALSE);
  program.driver().Type("abc");
  EXPECT_EQ(SendMessage(edit, EM_CANUNDO, 0, 0), TRUE);
  // The three typed letters form one run, so a single undo goes from "xabc" back to "x".
  program.driver().Key('Z', kCtrl);
  EXPECT_EQ(TextOf(edit), "x");
  // There is one level: a second undo takes back the first and so brings the typing in again.
  program.driver().Key('Z', kCtrl);
  EXPECT_EQ(TextOf(edit), "xabc");

  program.driver().Key(VK_BACK);
  // Alt+Backspace is the other undo key. The Backspace before it left "xab", and this restores the
  // "c".
  program.driver().Key(VK_BACK, {.alt = true});
  EXPECT_EQ(TextOf(edit), "xabc");
  Load(edit, "xabc", 0, 2);
  // Removes the selected "xa"; EM_UNDO must bring it back just as it does for changes made by
  // keys.
  SendMessage(edit, WM_CLEAR, 0, 0);
  EXPECT_EQ(SendMessage(edit, EM_UNDO, 0, 0), TRUE);
  EXPECT_EQ(TextOf(edit), "xabc");

  // Text set by the program cannot be undone, nor can anything once the buffer is emptied.
  SetWindowText(edit, "new");
  EXPECT_EQ(SendMessage(edit, EM_CANUNDO, 0, 0), FALSE);
  // Typing gives the control something to undo, so the refusal below comes from emptying the
  // buffer.
  program.driver().Type("d");
  SendMessage(edit, EM_EMPTYUNDOBUFFER, 0, 0);
  EXPECT_EQ(SendMessage(edit, EM_UNDO, 0, 0), FALSE);
}

TEST(EditEditing, SetSelTakesAnchorAndCaretAndGetSelOrdersThem) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  // A backward selection reads back in ascending order, and ends beyond the text are cut to its
  // length of 5, for 400 as well as for 0xFFFF.
  const struct {
    int anchor, caret;
    Selection expected;
  } cases[] = {
      {1, 3, {1, 3}},
      {3, 1, {1, 3}},
      {0, 0xFFFF, {0, 5}},
      {2, 400, {2, 5}},
  };
  for (const auto& c : cases) {
    Load(edit, "hello", c.anchor, c.caret);
    EXPECT_EQ(SelectionOf(edit), c.expected) << c.anchor << ", " << c.caret;
  }
  // The anchor stays where EM_SETSEL put it: Shift+Right moves the other end.
  Load(edit, "hello", 3, 1);
  // The caret moves from 1 to 2 while the anchor stays at 3, giving {2, 3}. Had the ends been
  // swapped when they were set, the caret would have gone from 3 to 4 and the result would be {1,
  // 4}.
  program.driver().Key(VK_RIGHT, kShift);
  EXPECT_EQ(SelectionOf(edit), (Selection{2, 3}));
  // An anchor of -1 removes the selection.
  Load(edit, "hello", 1, 4);
  // The low word of lParam is the anchor and the high word the caret. With -1 as the anchor the 0
  // is not used as a position: the caret stays at 4, where it was.
  SendMessage(edit, EM_SETSEL, 0, MAKELONG(0xFFFF, 0));
  EXPECT_EQ(SelectionOf(edit), (Selection{4, 4}));
}

TEST(EditEditing, ReplaceSelAndLineQueries) {
  EditProgram program(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 60);
  const HWND edit = program.edit();
  Load(edit, "one\r\ntwo", 5, 5);
  // Inserted at 5, the start of "two", this makes three lines starting at 0, 5 and 7, the middle
  // one empty. The last is "and a halftwo", 13 characters, so the whole is 7 + 13 = 20 long.
  SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("\r\nand a half"));
  EXPECT_EQ(TextOf(edit), "one\r\n\r\nand a halftwo");
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 2, 0), 7);
  // The argument is a character offset, not a line number: 7 is the start of the third line.
  EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 7, 0), 13);
  EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 8, 0), 2);
  // There is no line with index 7, so the answer is -1.
  EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 7, 0), -1);
  EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 20);
  // EM_GETLINE: the buffer's first word gives its size; the line comes without a NUL.
  char line[8] = {};
  const WORD size = 5;
  // Copied bytewise because a char array need not be aligned for a WORD. The size of 5 is less
  // than the line's 13 characters, so the line is cut short, and the string below is built with an
  // explicit length.
  std::memcpy(line, &size, sizeof size);
  EXPECT_EQ(SendMessage(edit, EM_GETLINE, 2, reinterpret_cast<LPARAM>(line)), 5);
  EXPECT_EQ(std::string(line, 5), "and a");
}

}  // namespace
}  // namespace controls_test
