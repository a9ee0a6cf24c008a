// Cut, copy and paste through the clipboard, by keys and by messages.
#include <gtest/gtest.h>

#include <cstring>

#include "edit_test_support.h"

namespace controls_test {
namespace {

constexpr host::Modifiers kShift{true, false, false};
constexpr host::Modifiers kCtrl{false, true, false};

// Returns nothing because a fatal Google Test assertion may be used just in functions returning
// void; if it fails, this helper ends but the calling test goes on.
void PutOnClipboard(const std::string& text) {
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  // Clipboard memory has to be moveable, and CF_TEXT ends with a NUL, hence the extra byte. After
  // SetClipboardData the block belongs to the clipboard, so it is unlocked before that call and
  // not freed here.
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1));
  std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

std::string ClipboardText() {
  if (!OpenClipboard(0)) return "(clipboard busy)";
  std::string text;
  const HANDLE memory = GetClipboardData(CF_TEXT);
  // The text is copied while the clipboard is open, because the block belongs to the clipboard and
  // may go away later. With no text there, the result is an empty string.
  if (const auto* bytes = static_cast<const char*>(GlobalLock(memory))) {
    text = bytes;
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return text;
}

TEST(EditClipboard, KeysCutCopyAndPaste) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  const struct {
    const char* name;
    UINT key;
    host::Modifiers modifiers;
    std::string expectedText;
    std::string expectedClipboard;
  } cases[] = {
      {"ctrl+c copies", 'C', kCtrl, "hello world", "hello"},
      {"ctrl+insert copies", VK_INSERT, kCtrl, "hello world", "hello"},
      {"ctrl+x cuts", 'X', kCtrl, " world", "hello"},
      {"shift+delete cuts", VK_DELETE, kShift, " world", "hello"},
      {"ctrl+v pastes over the selection", 'V', kCtrl, "pasted world", "pasted"},
      {"shift+insert pastes over the selection", VK_INSERT, kShift, "pasted world", "pasted"},
  };
  for (const auto& c : cases) {
    // Both sides are reset for each case. "pasted" on the clipboard differs from the selected
    // "hello", so a copy or cut that did nothing would be noticed.
    PutOnClipboard("pasted");
    Load(edit, "hello world", 0, 5);
    program.driver().Key(c.key, c.modifiers);
    EXPECT_EQ(TextOf(edit), c.expectedText) << c.name;
    EXPECT_EQ(ClipboardText(), c.expectedClipboard) << c.name;
  }
}

TEST(EditClipboard, Messages) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  // The steps build on each other: "b" is copied and then cut from "abc", and pasting it at the
  // end of "ac" gives "acb". WM_CLEAR then removes "a" without touching the clipboard, which still
  // holds "b".
  Load(edit, "abc", 1, 2);
  SendMessage(edit, WM_COPY, 0, 0);
  EXPECT_EQ(ClipboardText(), "b");
  SendMessage(edit, WM_CUT, 0, 0);
  EXPECT_EQ(TextOf(edit), "ac");
  Load(edit, "ac", 2, 2);
  SendMessage(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(edit), "acb");
  Load(edit, "acb", 0, 1);
  SendMessage(edit, WM_CLEAR, 0, 0);
  EXPECT_EQ(TextOf(edit), "cb");
  EXPECT_EQ(ClipboardText(), "b");
}

TEST(EditClipboard, APasteIsCutAtTheLimit) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  // Two of the five characters allowed are in use, so three of the eight pasted ones fit and the
  // text becomes "ab123".
  SendMessage(edit, EM_LIMITTEXT, 5, 0);
  Load(edit, "ab", 2, 2);
  PutOnClipboard("12345678");
  program.program().Forget();
  program.driver().Key('V', kCtrl);
  EXPECT_EQ(TextOf(edit), "ab123");
  EXPECT_EQ(SelectionOf(edit), (Selection{5, 5}));
  // EN_MAXTEXT reports the shortening before the usual pair for the part that did go in.
  EXPECT_EQ(program.program().Notifications(),
            (std::vector<Heard>{Notification(EN_MAXTEXT, edit), Notification(EN_UPDATE, edit),
                                Notification(EN_CHANGE, edit)}));
}

TEST(EditClipboard, ASingleLineControlPastesTheFirstLineOnly) {
  EditProgram program(ES_AUTOHSCROLL);
  PutOnClipboard("one\r\ntwo");
  program.driver().Key('V', kCtrl);
  // The paste ends at the line break, and neither the break nor "two" goes in.
  EXPECT_EQ(TextOf(program.edit()), "one");
}

TEST(EditClipboard, APasswordIsNeverCopied) {
  EditProgram program(ES_AUTOHSCROLL | ES_PASSWORD);
  PutOnClipboard("before");
  Load(program.edit(), "secret", 0, 6);
  // Cutting must be refused as a whole: deleting the text without copying it would lose it, so the
  // control's text is checked as well as the clipboard.
  program.driver().Key('C', kCtrl);
  program.driver().Key('X', kCtrl);
  EXPECT_EQ(ClipboardText(), "before");
  EXPECT_EQ(TextOf(program.edit()), "secret");
}

}  // namespace
}  // namespace controls_test
