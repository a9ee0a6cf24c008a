// The drop-down combo box (CBS_DROPDOWN): its edit field takes the focus and the typing, and
// shows the items chosen in the list.
#include <gtest/gtest.h>

#include <string>

#include "control_test_program.h"
#include "win16.h"

namespace controls_test {
namespace {

// Runs a program whose parent window holds one combo box with the items Homework, Quiz and Test at
// 0, 1 and 2. The tests work it through the driver and compare the notifications of the combo box
// alone.
class DropDownProgram {
 public:
  explicit DropDownProgram(DWORD kind = CBS_DROPDOWN)
      : program_([this, kind](HWND parent) {
          // The height of 100 covers field and list together. For a drop-down box it sets the room
          // for the list, while a simple box takes it up on the screen.
          combo_ = CreateWindow("combobox", "", WS_CHILD | WS_VISIBLE | kind | CBS_AUTOHSCROLL, 10, 10, 150,
                                100, parent, static_cast<HMENU>(2), 0, nullptr);
          for (const char* item : {"Homework", "Quiz", "Test"}) {
            SendMessage(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
          }
        }) {
    // The focus is moved first and the record cleared after it, so that tests start with the field
    // focused and without the notifications this caused.
    SetFocus(combo_);
    program_.Forget();
  }

  HWND combo() const { return combo_; }
  HWND field() const { return ChildOfClass("edit"); }
  HWND list() const { return ChildOfClass("listbox"); }
  host::ProgramDriver& driver() { return program_.driver(); }
  ControlTestProgram& program() { return program_; }
  std::vector<Heard> Notifications() const {
    std::vector<Heard> mine;
    for (const Heard& heard : program_.Notifications()) {
      if (heard.control == combo_) mine.push_back(heard);
    }
    return mine;
  }
  Heard N(WORD code) const { return Notification(code, combo_); }
  std::string Text() const {
    char text[64] = {};
    GetWindowText(combo_, text, sizeof text);
    return text;
  }

 private:
  // Looks through the direct children only and gives 0 when none fits. The comparison is exact, so
  // the name must be spelled as the class was registered.
  HWND ChildOfClass(const char* className) const {
    for (HWND child = GetWindow(combo_, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
      char name[16] = {};
      GetClassName(child, name, sizeof name);
      if (std::string(name) == className) return child;
    }
    return 0;
  }

  // Must stay declared before program_. Members are initialised in this order, and program_'s
  // constructor runs the lambda that stores the handle; the other way round, the 0 here would
  // overwrite it.
  HWND combo_ = 0;
  ControlTestProgram program_;
};

TEST(ComboBoxEdit, TheFieldTakesTheFocusAndTheTyping) {
  DropDownProgram program;
  ASSERT_NE(program.field(), nullptr);
  EXPECT_EQ(GetFocus(), program.field());
  program.driver().Type("Q");
  EXPECT_EQ(program.Text(), "Q");
  EXPECT_EQ(program.Notifications(),
            (std::vector<Heard>{program.N(CBN_EDITUPDATE), program.N(CBN_EDITCHANGE)}));
  // Typing alone chooses nothing, although "Quiz" begins with the typed letter.
  EXPECT_EQ(SendMessage(program.combo(), CB_GETCURSEL, 0, 0), CB_ERR);

  program.program().Forget();
  SetFocus(program.program().parent());
  EXPECT_EQ(program.Notifications(), (std::vector<Heard>{program.N(CBN_KILLFOCUS)}));
}

TEST(ComboBoxEdit, ArrowsChooseAndFillTheFieldWithoutEditNotifications) {
  DropDownProgram program;
  // With nothing selected the first Down takes "Homework", and the second moves on to "Quiz".
  program.driver().Key(VK_DOWN);
  program.driver().Key(VK_DOWN);
  EXPECT_EQ(program.Text(), "Quiz");
  EXPECT_EQ(program.Notifications(),
            (std::vector<Heard>{program.N(CBN_SELCHANGE), program.N(CBN_SELCHANGE)}));
  // The low word is the start and the high word the end, so all four letters of "Quiz" are
  // selected.
  EXPECT_EQ(SendMessage(program.combo(), CB_GETEDITSEL, 0, 0), MAKELONG(0, 4));
  program.program().Forget();
  // A selection set by message fills the field too, but the program is not told of its own change.
  SendMessage(program.combo(), CB_SETCURSEL, 2, 0);
  EXPECT_EQ(program.Text(), "Test");
  EXPECT_TRUE(program.Notifications().empty());
}

TEST(ComboBoxEdit, TheListOpensAtTheTypedItemAndAChoiceFillsTheField) {
  DropDownProgram program;
  program.driver().Type("te");
  program.driver().Key(VK_F4);
  EXPECT_EQ(SendMessage(program.combo(), CB_GETDROPPEDSTATE, 0, 0), TRUE);
  // "te" finds "Test" at index 2 without regard to case. The field keeps what was typed until the
  // choice is accepted.
  EXPECT_EQ(SendMessage(program.combo(), CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(program.Text(), "te");
  // A dialog leaves Enter and Escape to the field while the list is down.
  EXPECT_TRUE(SendMessage(program.field(), WM_GETDLGCODE, 0, 0) & DLGC_WANTMESSAGE);
  program.program().Forget();
  program.driver().Key(VK_RETURN);
  EXPECT_EQ(program.Text(), "Test");
  // No CBN_SELCHANGE comes, as opening the list had already selected the item; Enter only accepts
  // it and closes the list.
  EXPECT_EQ(program.Notifications(), (std::vector<Heard>{program.N(CBN_SELENDOK), program.N(CBN_CLOSEUP)}));
}

TEST(ComboBoxEdit, TheFieldTakesItsColoursFromTheComboBoxsParent) {
  DropDownProgram program;
  // The field's own parent is the combo box, so the question about colours reaches the program
  // only if the combo box passes it on.
  program.program().AnswerControlColor(CTLCOLOR_EDIT, RGB(0, 0, 128));
  InvalidateRect(program.field(), nullptr, TRUE);
  program.driver().RunFor(0);
  RECT client;
  GetClientRect(program.field(), &client);
  // The field is empty and the point lies near its right edge, so the background is read and not a
  // letter or the caret.
  EXPECT_EQ(program.program().ScreenColor(program.field(), client.right - 2, 2), RGB(0, 0, 128));
}

TEST(ComboBoxEdit, TextAndLimitGoToTheField) {
  DropDownProgram program;
  SetWindowText(program.combo(), "Essay");
  EXPECT_EQ(program.Text(), "Essay");
  // The field is emptied first, since "Essay" is already longer than the limit of three and would
  // leave no room for typing. Of "abcd" the last letter is then refused.
  SetWindowText(program.combo(), "");
  SendMessage(program.combo(), CB_LIMITTEXT, 3, 0);
  program.driver().Type("abcd");
  EXPECT_EQ(program.Text(), "abc");
  EXPECT_EQ(GetWindowTextLength(program.combo()), 3);
}

TEST(ComboBoxEdit, ASimpleComboBoxShowsItsListBelowTheField) {
  DropDownProgram program(CBS_SIMPLE);
  RECT window;
  GetWindowRect(program.combo(), &window);
  EXPECT_EQ(window.bottom - window.top, 100);
  const HWND field = program.field();
  // The list is the field's only sibling, and may come before or after it in the window order.
  const HWND list =
      GetWindow(field, GW_HWNDNEXT) != 0 ? GetWindow(field, GW_HWNDNEXT) : GetWindow(field, GW_HWNDPREV);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(IsWindowVisible(list));
  const int itemHeight = static_cast<int>(SendMessage(program.combo(), CB_GETITEMHEIGHT, 0, 0));
  // One and a half item heights down is the middle of the second row, "Quiz". The double click
  // below lands in the third row, "Test", in the same way.
  program.driver().Click(list, 10, itemHeight + itemHeight / 2);
  EXPECT_EQ(program.Text(), "Quiz");
  EXPECT_EQ(GetFocus(), field);
  program.driver().DoubleClick(list, 10, 2 * itemHeight + itemHeight / 2);
  // Clicks in the list leave the focus in the field, so Up goes there and moves the selection from
  // "Test" back to "Quiz".
  program.driver().Key(VK_UP);
  EXPECT_EQ(program.Text(), "Quiz");
  // One change comes from the click, one from the double click's first press ahead of CBN_DBLCLK,
  // and the last from Up.
  EXPECT_EQ(program.Notifications(), (std::vector<Heard>{program.N(CBN_SELCHANGE), program.N(CBN_SELCHANGE),
                                                         program.N(CBN_DBLCLK), program.N(CBN_SELCHANGE)}));
  // Nothing drops down.
  program.driver().Key(VK_F4);
  EXPECT_EQ(SendMessage(program.combo(), CB_GETDROPPEDSTATE, 0, 0), FALSE);
}

}  // namespace
}  // namespace controls_test
