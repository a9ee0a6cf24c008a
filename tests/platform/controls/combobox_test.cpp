// The drop-down list combo box: its size, opening and closing each way, choosing, and the
// order of its notifications.
#include <gtest/gtest.h>

#include <string>

#include "control_test_program.h"
#include "win16.h"

namespace controls_test {
namespace {

// The flags are shift, control and alt, in that order, so this holds Alt alone.
constexpr host::Modifiers kAlt{false, false, true};

// Measures the font a newly got device context of the window has selected, which need not be one
// given to the control with WM_SETFONT. External leading is included, so the result is the
// distance from one line of text to the next.
int LineHeight(HWND window) {
  const HDC dc = GetDC(window);
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  ReleaseDC(window, dc);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

// As the grade book makes its category box: three entries, the height of the whole being
// the line height times (entries + 2); beside it an edit control that can take the focus.
class ComboProgram {
 public:
  // The callback runs while program_ is being constructed, so the handles are already filled in
  // when the constructor body is reached. Extra styles are added to the drop-down list style, for
  // example CBS_SORT or the scroll bar styles.
  explicit ComboProgram(DWORD extraStyle = 0)
      : program_([this, extraStyle](HWND parent) {
          // Five lines are the three entries plus two. With a line height of 16 the control asks
          // for 80 pixels, which cover the field and the dropped list together.
          requestedHeight_ = LineHeight(parent) * 5;
          combo_ = CreateWindow("combobox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | extraStyle, 10, 10,
                                150, requestedHeight_, parent, static_cast<HMENU>(2), 0, nullptr);
          for (const char* item : {"Homework", "Quiz", "Test"}) {
            SendMessage(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
          }
          // Every test starts with "Homework" chosen, so choosing another entry is a real change
          // and must be notified.
          SendMessage(combo_, CB_SETCURSEL, 0, 0);
          edit_ = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE, 200, 10, 100, 20, parent,
                               static_cast<HMENU>(3), 0, nullptr);
          // The focus starts on the edit control so that clicking or focusing the combo box later
          // brings a CBN_SETFOCUS.
          SetFocus(edit_);
        }) {
    // Creating the controls and moving the focus may already have sent notifications; dropping
    // them here lets a test compare the log from an empty start.
    program_.Forget();
  }

  HWND combo() const { return combo_; }
  HWND edit() const { return edit_; }
  int requestedHeight() const { return requestedHeight_; }
  ControlTestProgram& program() { return program_; }
  host::ProgramDriver& driver() { return program_.driver(); }
  // What the combo box said (the edit control's notifications left out).
  std::vector<Heard> Notifications() const {
    // The parent hears both controls through WM_COMMAND, so the entries are told apart by window
    // handle; the order in which they were heard is kept.
    std::vector<Heard> mine;
    for (const Heard& heard : program_.Notifications()) {
      if (heard.control == combo_) mine.push_back(heard);
    }
    return mine;
  }
  Heard N(WORD code) const { return Notification(code, combo_); }
  bool Dropped() const { return SendMessage(combo_, CB_GETDROPPEDSTATE, 0, 0) != FALSE; }
  int Selection() const { return static_cast<int>(SendMessage(combo_, CB_GETCURSEL, 0, 0)); }

  // The dropped-down list: the window just below the field.
  HWND List() const {
    RECT field;
    GetWindowRect(combo_, &field);
    // The point lies 5 pixels in from the field's left edge and 3 below it. This finds the list
    // while it is dropped; once it is closed, the same point yields whatever window lies there, so
    // callers open the list first.
    return WindowFromPoint(POINT{field.left + 5, field.bottom + 3});
  }

  // Focus on the combo box with its list open, and nothing heard yet.
  void OpenWithKeys() {
    // Keys go to the window with the focus, so this comes before F4. F4 also closes an open list,
    // so the list must be closed on entry. The final Forget removes the CBN_DROPDOWN, and the
    // CBN_SETFOCUS if the focus moved.
    SetFocus(combo_);
    driver().Key(VK_F4);
    program_.Forget();
  }

 private:
  HWND combo_ = 0;
  HWND edit_ = 0;
  int requestedHeight_ = 0;
  // Declared last on purpose of order: members are initialised in declaration order, and
  // constructing this one runs the callback that writes the three above. Placed before them, their
  // initialisers would set the handles back to 0 afterwards.
  ControlTestProgram program_;
};

TEST(ComboBox, TheClosedControlIsOneFieldHighAndTheListTakesTheHeightGiven) {
  ComboProgram program;
  RECT field;
  GetWindowRect(program.combo(), &field);
  // The closed field is taller than one line of text but does not reach two, although the control
  // was created five lines high.
  EXPECT_GT(field.bottom - field.top, LineHeight(program.combo()));
  EXPECT_LT(field.bottom - field.top, 2 * LineHeight(program.combo()));
  RECT dropped;
  SendMessage(program.combo(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  // The dropped rectangle includes the field: it starts at the field's top, and its height is the
  // full height asked for, not that height added below the field.
  EXPECT_EQ(dropped.bottom - dropped.top, program.requestedHeight());
  EXPECT_EQ(dropped.top, field.top);
}

TEST(ComboBox, AScrollBarStyleIsTheListsAndLeavesTheFieldItsWidth) {
  ComboProgram program(WS_VSCROLL | WS_HSCROLL);
  RECT field;
  GetWindowRect(program.combo(), &field);
  // A scroll bar on the combo box itself would take space from its client area, so a client width
  // equal to the window's 150 shows that the field has none.
  EXPECT_EQ(field.right - field.left, 150);
  RECT client;
  GetClientRect(program.combo(), &client);
  EXPECT_EQ(client.right, 150);
  // The font sent is the one the control already has, so a different width afterwards could come
  // only from how the message is handled and not from a new text size.
  SendMessage(program.combo(), WM_SETFONT, SendMessage(program.combo(), WM_GETFONT, 0, 0), TRUE);
  GetClientRect(program.combo(), &client);
  EXPECT_EQ(client.right, 150) << "a font set again keeps the width";
}

TEST(ComboBox, AClickOpensTheListAndAClickOnAnItemChoosesIt) {
  ComboProgram program;
  // The edit control had the focus, so the click first brings the focus and then opens the list;
  // the notifications must come in that order.
  program.driver().Click(program.combo(), 20, 5);
  EXPECT_EQ(program.Notifications(), (std::vector<Heard>{program.N(CBN_SETFOCUS), program.N(CBN_DROPDOWN)}));
  ASSERT_TRUE(program.Dropped());
  const HWND list = program.List();
  // Stops here if the point below the field still belongs to the parent, because the checks and
  // the click that follow would then act on the wrong window.
  ASSERT_NE(list, program.program().parent());
  EXPECT_TRUE(IsWindowVisible(list));
  RECT field;
  RECT listRect;
  GetWindowRect(program.combo(), &field);
  GetWindowRect(list, &listRect);
  // The list fills what the height given leaves below the field, in whole items.
  const int itemHeight = static_cast<int>(SendMessage(program.combo(), CB_GETITEMHEIGHT, 0, 0));
  EXPECT_EQ(listRect.top, field.bottom);
  EXPECT_LE(listRect.bottom, field.top + program.requestedHeight());
  // Together with the check above, this pins the list to as many whole items as fit. With 56
  // pixels left and items of 16, borders aside, three items take 48 and pass; a fourth would need
  // 64.
  EXPECT_GT(listRect.bottom + itemHeight, field.top + program.requestedHeight());
  EXPECT_GE(listRect.bottom - listRect.top, 3 * itemHeight);

  program.program().Forget();
  // One and a half item heights down is the middle of the second item, index 1, so a pixel or so
  // of border does not change which item is hit.
  program.driver().Click(list, 20, itemHeight + itemHeight / 2);
  EXPECT_EQ(program.Notifications(),
            (std::vector<Heard>{program.N(CBN_SELCHANGE), program.N(CBN_SELENDOK), program.N(CBN_CLOSEUP)}));
  EXPECT_EQ(program.Selection(), 1);
  EXPECT_FALSE(program.Dropped());
  EXPECT_FALSE(IsWindowVisible(list));
  char text[32] = {};
  // The closed control's window text is the text of the chosen item.
  GetWindowText(program.combo(), text, sizeof text);
  EXPECT_STREQ(text, "Quiz");
}

TEST(ComboBox, EachWayOfClosingTheList) {
  ComboProgram program;
  const struct {
    const char* name;
    UINT key;
    host::Modifiers modifiers;
    bool accepted;
  } cases[] = {
      {"escape", VK_ESCAPE, {}, false}, {"enter", VK_RETURN, {}, true},    {"F4", VK_F4, {}, true},
      {"alt+up", VK_UP, kAlt, true},    {"alt+down", VK_DOWN, kAlt, true},
  };
  // The cases share one program. Each pass needs the list closed by the pass before, since
  // OpenWithKeys would otherwise close it with F4 instead of opening it.
  for (const auto& c : cases) {
    program.OpenWithKeys();
    program.driver().Key(c.key, c.modifiers);
    // The verdict on the choice comes before the closing: CBN_SELENDOK for the keys that accept,
    // CBN_SELENDCANCEL for Escape, then CBN_CLOSEUP in both cases. No CBN_SELCHANGE appears
    // because the selection was not moved.
    EXPECT_EQ(
        program.Notifications(),
        (std::vector<Heard>{program.N(c.accepted ? CBN_SELENDOK : CBN_SELENDCANCEL), program.N(CBN_CLOSEUP)}))
        << c.name;
    EXPECT_FALSE(program.Dropped()) << c.name;
  }

  program.OpenWithKeys();
  // The point (350, 200) is bare parent window, clear of both controls and of the dropped list.
  // Clicking there cancels, and the absence of CBN_KILLFOCUS shows that the focus stays on the
  // combo box.
  program.driver().Click(program.program().parent(), 350, 200);
  EXPECT_EQ(program.Notifications(),
            (std::vector<Heard>{program.N(CBN_SELENDCANCEL), program.N(CBN_CLOSEUP)}));
  // The mouse capture must be given up with the list, or later clicks would not reach the windows
  // under the pointer.
  EXPECT_EQ(GetCapture(), nullptr);

  program.OpenWithKeys();
  // Losing the focus cancels the open list first; CBN_KILLFOCUS follows once the list has closed.
  SetFocus(program.edit());
  EXPECT_EQ(program.Notifications(), (std::vector<Heard>{program.N(CBN_SELENDCANCEL), program.N(CBN_CLOSEUP),
                                                         program.N(CBN_KILLFOCUS)}));
  EXPECT_FALSE(program.Dropped());
}

TEST(ComboBox, KeysOpenTheList) {
  ComboProgram program;
  SetFocus(program.combo());
  for (const auto& [key, modifiers] : {std::pair{VK_F4, host::Modifiers{}}, std::pair{VK_DOWN, kAlt}}) {
    // Clears the CBN_SETFOCUS on the first pass and the notifications of the closing Escape on the
    // second.
    program.program().Forget();
    program.driver().Key(key, modifiers);
    EXPECT_EQ(program.Notifications(), (std::vector<Heard>{program.N(CBN_DROPDOWN)})) << key;
    EXPECT_TRUE(program.Dropped());
    // Closes the list again, since Alt+Down, like F4, would close an open one.
    program.driver().Key(VK_ESCAPE);
  }
}

TEST(ComboBox, KeysChooseWithTheListClosedOrOpen) {
  ComboProgram program;
  SetFocus(program.combo());
  // The rows form one sequence, each starting from the selection the row before left: 0, then 1,
  // 2, 2, 0, 2, 1. The second Down is already at the last item, so it changes nothing and must
  // stay silent. 'T' finds "Test" by its first letter.
  const struct {
    UINT key;
    int selection;
    bool changes;
  } cases[] = {
      {VK_DOWN, 1, true}, {VK_END, 2, true}, {VK_DOWN, 2, false},
      {VK_HOME, 0, true}, {'T', 2, true},    {VK_UP, 1, true},
  };
  for (bool open : {false, true}) {
    if (open) program.driver().Key(VK_F4);
    // The first pass ends on item 1, so the second needs the selection put back to 0 for the same
    // table to hold.
    SendMessage(program.combo(), CB_SETCURSEL, 0, 0);
    for (const auto& c : cases) {
      program.program().Forget();
      program.driver().Key(c.key);
      EXPECT_EQ(program.Selection(), c.selection) << c.key << (open ? " open" : " closed");
      EXPECT_EQ(program.Notifications(),
                c.changes ? std::vector<Heard>{program.N(CBN_SELCHANGE)} : std::vector<Heard>{})
          << c.key;
      // Moving the selection must neither open a closed list nor close an open one.
      EXPECT_EQ(program.Dropped(), open);
    }
  }
}

TEST(ComboBox, TheListLeavesNoTraceWhenItCloses) {
  ComboProgram program;
  RECT dropped;
  // The rectangle can be asked for while the list is closed, which gives the area to compare
  // before anything covers it.
  SendMessage(program.combo(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  const host::Surface before = program.driver().Screen();
  program.OpenWithKeys();
  const host::Surface open = program.driver().Screen();
  program.driver().Key(VK_ESCAPE);
  const host::Surface after = program.driver().Screen();
  int changedWhileOpen = 0;
  int changedAfter = 0;
  RECT field;
  GetWindowRect(program.combo(), &field);
  // Starts below the field because OpenWithKeys moves the focus to the combo box, and the field
  // may look different with the focus than it did in the first picture.
  for (int y = field.bottom; y < dropped.bottom; ++y) {
    for (int x = dropped.left; x < dropped.right; ++x) {
      changedWhileOpen += open.At(x, y) != before.At(x, y);
      changedAfter += after.At(x, y) != before.At(x, y);
    }
  }
  // Guards the check below: if the list had never been drawn, finding no trace of it would prove
  // nothing.
  EXPECT_GT(changedWhileOpen, 0);
  EXPECT_EQ(changedAfter, 0);
}

TEST(ComboBox, SelectionAndItemMessages) {
  ComboProgram program(CBS_SORT);
  const HWND combo = program.combo();
  // CBS_SORT puts the new entry in its place, not at the end: Essay 0, Homework 1, Quiz 2, Test 3.
  // The indexes below rest on this order.
  SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Essay"));
  char text[32] = {};
  SendMessage(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "Homework");
  EXPECT_EQ(SendMessage(combo, CB_GETLBTEXTLEN, 1, 0), 8);
  EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 4);
  // A start index of -1 searches from the first item. The match is by prefix and ignores case, so
  // "qu" finds "Quiz" at 2 and "t" finds "Test" at 3.
  EXPECT_EQ(SendMessage(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("qu")), 2);
  EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("t")), 3);
  EXPECT_EQ(program.Selection(), 3);
  // Returns the number of items left. The selection follows its item: "Test" was at 3 and is at 2
  // once "Essay" is gone from before it.
  EXPECT_EQ(SendMessage(combo, CB_DELETESTRING, 0, 0), 3);
  EXPECT_EQ(program.Selection(), 2);
  // An index of -1 removes the selection. The message answers CB_ERR here even though it did what
  // was asked, so the next two checks look at the effect.
  EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0), CB_ERR);
  EXPECT_EQ(program.Selection(), -1);
  EXPECT_EQ(GetWindowTextLength(combo), 0);
  EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, 7, reinterpret_cast<LPARAM>(text)), CB_ERR);
  SendMessage(combo, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 0);
  // Programs choose without notifications.
  EXPECT_TRUE(program.Notifications().empty());
}

TEST(ComboBox, TheDroppedListHasAScrollBarOnlyWhenItsItemsDoNotFit) {
  ComboProgram program;
  program.OpenWithKeys();
  // The list keeps its scroll bar as a child window even when it is not needed, so the test looks
  // at visibility and not at whether the bar exists.
  const HWND bar = GetWindow(program.List(), GW_CHILD);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(IsWindowVisible(bar));
  program.driver().Key(VK_ESCAPE);
  // Seven entries no longer fit in a height of five lines that also has to hold the field.
  for (const char* item : {"Essay", "Lab", "Oral", "Project"}) {
    SendMessage(program.combo(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  program.OpenWithKeys();
  // The handle was taken during the first opening, so this also relies on the same list and bar
  // being used again.
  EXPECT_TRUE(IsWindowVisible(bar));
}

TEST(ComboBox, ADisabledComboBoxDoesNotOpen) {
  ComboProgram program;
  EnableWindow(program.combo(), FALSE);
  // Neither the user's click nor the program's own CB_SHOWDROPDOWN may open a disabled control.
  program.driver().Click(program.combo(), 20, 5);
  SendMessage(program.combo(), CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_FALSE(program.Dropped());
}

}  // namespace
}  // namespace controls_test
