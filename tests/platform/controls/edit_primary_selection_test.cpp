// The host's primary selection: what the user selects in an edit control is offered to the
// desktop, and a middle click in an edit control pastes it where it points.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "edit_test_support.h"

namespace controls_test {
namespace {

// These tests follow text between edit controls and the host's primary selection, in both
// directions. Selections made by key or mouse must arrive at the host as UTF-8, while those the
// program makes must not; a middle click brings the host's text back through the control's limit,
// case and line rules. The clipboard is watched alongside, since neither path may touch it.
// Pasting uses TwoEdits, where the focus starts in the source so that a move to the target can be
// seen.
constexpr host::Modifiers kShift{true, false, false};
// The fields stand in the order shift, ctrl, alt.
constexpr host::Modifiers kCtrl{false, true, false};
constexpr int kTargetId = 4;

// The host's side of the selection: UTF-8 with LF line ends.
std::string HostPrimary(EditProgram& program) { return program.driver().HostBackend().PrimarySelectionText(); }

void SetHostPrimary(host::ProgramDriver& driver, const std::string& utf8) {
  driver.HostBackend().SetPrimarySelectionText(utf8);
}

TEST(EditPrimarySelection, TheUsersSelectionIsOfferedToTheHost) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  host::HeadlessBackend& host = program.driver().HostBackend();
  const std::string text = "abc def";
  const struct {
    const char* name;
    std::function<void()> select;
    std::string expected;
  } cases[] = {
      {"shift+end", [&] { program.driver().Key(VK_END, kShift); }, "abc def"},
      {"shift+left twice", [&] {
         // End puts the caret at 7 without selecting; two steps left with Shift then select 5 to
         // 7, which is "ef".
         program.driver().Key(VK_END);
         program.driver().Key(VK_LEFT, kShift);
         program.driver().Key(VK_LEFT, kShift);
       }, "ef"},
      {"a drag", [&] {
         program.driver().MouseDown(edit, WidthOf(edit, "a") + 1, 5);
         program.driver().MouseMove(edit, WidthOf(edit, "abc d") + 1, 5);
         program.driver().MouseUp(edit, WidthOf(edit, "abc d") + 1, 5);
       }, "bc d"},
      {"a double click", [&] { program.driver().DoubleClick(edit, WidthOf(edit, "abc d") + 1, 5); }, "def"},
  };
  for (const auto& c : cases) {
    // Both stores are refilled for each case, so a value left by the case before cannot make this
    // one pass.
    host.SetPrimarySelectionText("before");
    host.SetClipboardText("clipboard");
    Load(edit, text, 0, 0);
    c.select();
    EXPECT_EQ(host.PrimarySelectionText(), c.expected) << c.name;
    EXPECT_EQ(host.ClipboardText(), "clipboard") << c.name << ": selecting is no copy";
  }
}

// The grade book selects each cell's text as the cell becomes current; that is no choice of the
// user's and must not take the desktop's selection away, nor must a click that selects nothing.
TEST(EditPrimarySelection, OnlyAChoiceOfTheUsersIsOffered) {
  EditProgram program(ES_AUTOHSCROLL);
  const HWND edit = program.edit();
  SetHostPrimary(program.driver(), "before");
  // The whole text is selected by message, not by the user, so the host must keep "before". The
  // click then only drops that selection, and the arrow key only moves the caret.
  Load(edit, "abc def", 0, 7);
  program.driver().Click(edit, WidthOf(edit, "ab") + 1, 5);
  program.driver().Key(VK_RIGHT);
  EXPECT_EQ(HostPrimary(program), "before");
}

TEST(EditPrimarySelection, AsUtf8WithLineFeedsAndNeverAPassword) {
  {
    EditProgram program(ES_MULTILINE | ES_AUTOVSCROLL, 60);
    // The control holds Windows-1252, where each of these special characters is one byte. On the
    // host side E9 becomes C3 A9, 80 becomes E2 82 AC, and CR LF shrinks to LF.
    Load(program.edit(), "Caf\xE9\r\n\x80 5", 0, 0);
    // Ctrl is needed to reach the end of the text; End with Shift alone would stop at the end of
    // the first line.
    program.driver().Key(VK_END, {.shift = true, .ctrl = true});
    EXPECT_EQ(HostPrimary(program), "Caf\xC3\xA9\n\xE2\x82\xAC 5");
  }
  {
    EditProgram program(ES_AUTOHSCROLL | ES_PASSWORD);
    SetHostPrimary(program.driver(), "before");
    Load(program.edit(), "secret", 0, 0);
    // Both ways of selecting, by key and by double click, must leave the host's text alone in a
    // password field.
    program.driver().Key(VK_END, kShift);
    program.driver().DoubleClick(program.edit(), 5, 5);
    EXPECT_EQ(HostPrimary(program), "before");
  }
}

// A program with a source edit control on top and a target of `targetStyle` below it.
class TwoEdits {
 public:
  // The callback creates both controls as children of the parent it is given and stores their
  // handles through this.
  explicit TwoEdits(DWORD targetStyle, int targetHeight = 20)
      : program_([this, targetStyle, targetHeight](HWND parent) {
          source_ = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 200, 20, parent,
                                 static_cast<HMENU>(kEditId), 0, nullptr);
          target_ = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | targetStyle, 10, 40, 200, targetHeight,
                                 parent, static_cast<HMENU>(kTargetId), 0, nullptr);
          SetFocus(source_);
        }) {
    // Creating the controls and setting the focus can leave notifications behind; tests start with
    // an empty list.
    program_.Forget();
  }

  HWND source() const { return source_; }
  HWND target() const { return target_; }
  ControlTestProgram& program() { return program_; }
  host::ProgramDriver& driver() { return program_.driver(); }

 private:
  // Both handles must stay declared before program_. Members are initialised in declaration order,
  // so placed after it their "= 0" would wipe out handles stored while program_ was being built.
  HWND source_ = 0;
  HWND target_ = 0;
  ControlTestProgram program_;
};

TEST(EditPrimarySelection, AMiddleClickPastesTheSelectionAtThePointClicked) {
  TwoEdits edits(ES_AUTOHSCROLL);
  Load(edits.source(), "hello world", 0, 0);
  // One double click offers "world" for all three cases, so this also shows that loading and
  // pasting into the target leave the primary selection as it was.
  edits.driver().DoubleClick(edits.source(), WidthOf(edits.source(), "hello w") + 1, 5);
  const struct {
    const char* name;
    Selection before;
    int x;
    std::string expectedText;
    Selection expectedSelection;
  } cases[] = {
      {"before the first character, the caret at the end", {3, 3}, 1, "worldabc", {5, 5}},
      {"between b and c", {0, 0}, WidthOf(edits.target(), "ab") + 1, "abworldc", {7, 7}},
      {"past the end, over a selection", {0, 3}, 190, "abcworld", {8, 8}},
  };
  for (const auto& c : cases) {
    Load(edits.target(), "abc", c.before.start, c.before.end);
    // The text goes in at the point clicked, not at the old caret, and a selection there is not
    // replaced: with 0 to 3 selected and a click past the end, "abc" stays and the caret ends at 3
    // + 5 = 8.
    edits.driver().MiddleClick(edits.target(), c.x, 5);
    EXPECT_EQ(TextOf(edits.target()), c.expectedText) << c.name;
    EXPECT_EQ(SelectionOf(edits.target()), c.expectedSelection) << c.name;
    EXPECT_EQ(GetFocus(), edits.target()) << c.name;
    EXPECT_EQ(TextOf(edits.source()), "hello world") << c.name;
  }
}

TEST(EditPrimarySelection, APasteByTheMiddleButtonKeepsTheControlsRules) {
  // A style decides how the same paste is changed: cut at the first line feed, given CR LF,
  // converted to upper case or refused. A character that Windows-1252 lacks arrives as a question
  // mark.
  const struct {
    const char* name;
    DWORD style;
    std::string primary;  // the host's, UTF-8
    std::string expected;
  } cases[] = {
      {"a single line takes the first line", ES_AUTOHSCROLL, "one\ntwo", "abcone"},
      {"lines get CR LF", ES_MULTILINE | ES_AUTOVSCROLL, "one\ntwo", "abcone\r\ntwo"},
      {"Windows-1252 from UTF-8", ES_AUTOHSCROLL, "\xE2\x82\xAC caf\xC3\xA9 \xE6\x97\xA5", "abc\x80 caf\xE9 ?"},
      {"upper case", ES_AUTOHSCROLL | ES_UPPERCASE, "Ada", "abcADA"},
      {"read-only takes nothing", ES_AUTOHSCROLL | ES_READONLY, "Ada", "abc"},
      {"nothing selected on the desktop", ES_AUTOHSCROLL, "", "abc"},
  };
  for (const auto& c : cases) {
    TwoEdits edits(c.style, 60);
    Load(edits.target(), "abc", 0, 0);
    SetHostPrimary(edits.driver(), c.primary);
    // The click is past the end of "abc", so the paste is appended although the caret was loaded
    // at 0.
    edits.driver().MiddleClick(edits.target(), 190, 5);
    EXPECT_EQ(TextOf(edits.target()), c.expected) << c.name;
  }
}

TEST(EditPrimarySelection, AReadOnlyControlKeepsItsCaretAndFocus) {
  TwoEdits edits(ES_AUTOHSCROLL | ES_READONLY);
  Load(edits.target(), "abc", 1, 1);
  SetHostPrimary(edits.driver(), "Ada");
  edits.driver().MiddleClick(edits.target(), 190, 5);
  EXPECT_EQ(SelectionOf(edits.target()), (Selection{1, 1}));
  // Refusing the paste also means not taking the focus, which stays where the constructor put it.
  EXPECT_EQ(GetFocus(), edits.source());
}

TEST(EditPrimarySelection, AMiddleClickPasteIsCutAtTheLimit) {
  TwoEdits edits(ES_AUTOHSCROLL);
  SendMessage(edits.target(), EM_LIMITTEXT, 5, 0);
  Load(edits.target(), "ab", 2, 2);
  SetHostPrimary(edits.driver(), "12345678");
  edits.program().Forget();
  edits.driver().MiddleClick(edits.target(), 190, 5);
  // The limit is 5 and two characters are there, so 5 - 2 = 3 of the eight go in. A paste is cut
  // to fit, unlike a typed character, and therefore reports both EN_MAXTEXT and EN_CHANGE.
  EXPECT_EQ(TextOf(edits.target()), "ab123");
  const auto heard = edits.program().Notifications();
  EXPECT_NE(std::find(heard.begin(), heard.end(), Notification(EN_MAXTEXT, edits.target())), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), Notification(EN_CHANGE, edits.target())), heard.end());
}

TEST(EditPrimarySelection, TheClipboardStaysApart) {
  EditProgram program(ES_AUTOHSCROLL);
  host::HeadlessBackend& host = program.driver().HostBackend();
  host.SetPrimarySelectionText("primary");
  Load(program.edit(), "abc", 0, 3);
  program.driver().Key('C', kCtrl);
  EXPECT_EQ(host.ClipboardText(), "abc");
  EXPECT_EQ(host.PrimarySelectionText(), "primary");
  // The field is emptied so that the text read back can only come from the paste, and "abc" shows
  // that it came from the clipboard and not from the primary selection.
  Load(program.edit(), "", 0, 0);
  program.driver().Key('V', kCtrl);
  EXPECT_EQ(TextOf(program.edit()), "abc");
}

}  // namespace
}  // namespace controls_test
