// The list box: its items, searches, selection by keys and mouse, and its scroll bar.
#include <gtest/gtest.h>

#include <string>

#include "control_test_program.h"
#include "win16.h"

namespace controls_test {
namespace {

// A list box five items high (LBS_STANDARD: sorted, notifying, with a scroll bar).
class ListProgram {
 public:
  // The list is created inside the callback, which ControlTestProgram runs while program_ is being
  // constructed, so list() and itemHeight() are valid as soon as this constructor returns.
  explicit ListProgram(DWORD style = LBS_STANDARD)
      : program_([this, style](HWND parent) {
          const HDC dc = GetDC(parent);
          TEXTMETRIC metrics;
          GetTextMetrics(dc, &metrics);
          ReleaseDC(parent, dc);
          itemHeight_ = metrics.tmHeight;
          // The height is five text rows plus 2 pixels for a one-pixel border above and below.
          // With a text height of 16 that makes 82, and exactly five rows stay inside.
          list_ = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | style, 10, 10, 150, 5 * itemHeight_ + 2,
                               parent, static_cast<HMENU>(7), 0, nullptr);
          SetFocus(list_);
        }) {
    // Drops whatever creating and focusing the list caused to be heard, so that tests can compare
    // the complete notification list with what they did themselves.
    program_.Forget();
  }

  HWND list() const { return list_; }
  int itemHeight() const { return itemHeight_; }
  ControlTestProgram& program() { return program_; }
  host::ProgramDriver& driver() { return program_.driver(); }
  // The text travels as a pointer in lParam; messages without text leave it null, which makes
  // lParam 0.
  LRESULT Send(UINT message, WPARAM wParam = 0, const char* text = nullptr) const {
    return SendMessage(list_, message, wParam, reinterpret_cast<LPARAM>(text));
  }
  // Gives -1, the value of LB_ERR, when no item is selected.
  int Selection() const { return static_cast<int>(Send(LB_GETCURSEL)); }
  // LB_GETTEXT is given no buffer size, so an item read here must fit in 64 bytes with its
  // terminator. The buffer starts zeroed, so it reads as an empty string if nothing is written to
  // it.
  std::string Text(int index) const {
    char buffer[64] = {};
    SendMessage(list_, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    return buffer;
  }
  // Adds with LB_ADDSTRING, so a sorted list orders the items itself and an unsorted one keeps the
  // order given.
  void Fill(std::initializer_list<const char*> items) const {
    for (const char* item : items) Send(LB_ADDSTRING, 0, item);
  }

 private:
  HWND list_ = 0;
  int itemHeight_ = 0;
  // Must stay the last member. Members are initialised in order of declaration, and the callback
  // stores list_ and itemHeight_ while this one is constructed; declared earlier, it would have
  // those values overwritten by their = 0 initialisers.
  ControlTestProgram program_;
};

// A search begins at the item after the given index, so -1 makes it begin with item 0.
constexpr WPARAM kFromStart = static_cast<WPARAM>(-1);

TEST(ListBox, SortedItemsAndSearchesIgnoreCase) {
  ListProgram program;
  EXPECT_EQ(program.Send(LB_ADDSTRING, 0, "pear"), 0);
  EXPECT_EQ(program.Send(LB_ADDSTRING, 0, "Apple"), 0);
  EXPECT_EQ(program.Send(LB_ADDSTRING, 0, "fig"), 1);
  EXPECT_EQ(program.Send(LB_ADDSTRING, 0, "apricot"), 1);
  // The list is now Apple, kept here, apricot, fig, pear; the searches below depend on these
  // indices.
  EXPECT_EQ(program.Send(LB_INSERTSTRING, 1, "kept here"), 1);  // inserting keeps the place given
  EXPECT_EQ(program.Text(0), "Apple");
  EXPECT_EQ(program.Text(2), "apricot");
  EXPECT_EQ(program.Send(LB_GETCOUNT), 5);
  EXPECT_EQ(program.Send(LB_GETTEXTLEN, 4), 4);
  EXPECT_EQ(program.Send(LB_GETTEXTLEN, 5), LB_ERR);

  // The searches wrap around: after item 2, "ap" passes fig and pear and finds Apple at 0.
  // LB_FINDSTRING accepts a prefix, while LB_FINDSTRINGEXACT needs the whole text, so "fi" does
  // not find fig.
  const struct {
    UINT message;
    WPARAM after;
    const char* text;
    LRESULT expected;
  } searches[] = {
      {LB_FINDSTRING, kFromStart, "AP", 0},
      {LB_FINDSTRING, 0, "ap", 2},
      {LB_FINDSTRING, 2, "ap", 0},
      {LB_FINDSTRING, kFromStart, "kiwi", LB_ERR},
      {LB_FINDSTRINGEXACT, kFromStart, "FIG", 3},
      {LB_FINDSTRINGEXACT, kFromStart, "fi", LB_ERR},
  };
  for (const auto& s : searches) {
    EXPECT_EQ(program.Send(s.message, s.after, s.text), s.expected) << s.text << " after " << s.after;
  }
}

TEST(ListBox, SelectionFollowsInsertionsAndDeletions) {
  // Without LBS_SORT the items stay where they are put, which keeps the indices below predictable.
  // LBS_NOTIFY is set so that the final check for silence means something.
  ListProgram program(WS_BORDER | LBS_NOTIFY);
  program.Fill({"a", "b", "c", "d"});
  EXPECT_EQ(program.Send(LB_SELECTSTRING, kFromStart, "c"), 2);
  program.Send(LB_INSERTSTRING, 0, "first");
  EXPECT_EQ(program.Selection(), 3);
  // Removes "a" from first, a, b, c, d. The selection stays with "c", which moves from 3 to 2.
  program.Send(LB_DELETESTRING, 1);
  EXPECT_EQ(program.Selection(), 2);
  // Deletes the selected item itself: the result is the number of items left, and no neighbour
  // takes over the selection.
  EXPECT_EQ(program.Send(LB_DELETESTRING, 2), 3);
  EXPECT_EQ(program.Selection(), -1);
  EXPECT_EQ(program.Send(LB_SETCURSEL, 9), LB_ERR);
  program.Send(LB_RESETCONTENT);
  EXPECT_EQ(program.Send(LB_GETCOUNT), 0);
  // What the program does is not announced.
  EXPECT_TRUE(program.program().Notifications().empty());
}

TEST(ListBox, KeysSelectAndNotify) {
  ListProgram program;
  program.Fill({"ant", "bee", "cat", "cow", "dog", "eel", "fox", "gnu"});
  // The rows build on each other, each key starting from the selection the row before it left.
  // Page down moves by four, one less than the five visible rows, so 0 becomes 4. A letter goes to
  // the next item starting with it and wraps: cat, cow, cat. No item starts with Z, so that key
  // changes nothing.
  const struct {
    UINT key;
    int selection;
  } cases[] = {
      {VK_DOWN, 0},  {VK_DOWN, 1}, {VK_END, 7}, {VK_UP, 6}, {VK_HOME, 0}, {VK_NEXT, 4},
      {VK_PRIOR, 0}, {'C', 2},     {'C', 3},    {'C', 2},   {'Z', 2},
  };
  for (const auto& c : cases) {
    const int before = program.Selection();
    program.program().Forget();
    program.driver().Key(c.key);
    EXPECT_EQ(program.Selection(), c.selection) << c.key;
    // A key that leaves the selection where it was must not notify; among these cases that is only
    // 'Z'.
    const auto expected = before == c.selection
                              ? std::vector<Heard>{}
                              : std::vector<Heard>{Notification(LBN_SELCHANGE, program.list())};
    EXPECT_EQ(program.program().Notifications(), expected) << c.key;
  }
  // The end of the list was brought into view and the start again.
  EXPECT_EQ(program.Send(LB_GETTOPINDEX), 0);
  program.driver().Key(VK_END);
  // Eight items less five visible rows makes 3 the top index that shows the last item at the
  // bottom.
  EXPECT_EQ(program.Send(LB_GETTOPINDEX), 3);
}

TEST(ListBox, ClicksSelectAndDoubleClicksAreReported) {
  ListProgram program;
  program.Fill({"ant", "bee", "cat"});
  const int middle = program.itemHeight() / 2;
  // One row height plus half a row is the middle of the second row, which is item 1.
  program.driver().Click(program.list(), 20, program.itemHeight() + middle);
  EXPECT_EQ(program.Selection(), 1);
  program.driver().DoubleClick(program.list(), 20, 2 * program.itemHeight() + middle);
  EXPECT_EQ(program.Selection(), 2);
  // The list covers both actions: the click on item 1, then the double click, whose first press
  // selects item 2 and whose second reports LBN_DBLCLK without another selection change.
  EXPECT_EQ(program.program().Notifications(),
            (std::vector<Heard>{Notification(LBN_SELCHANGE, program.list()),
                                Notification(LBN_SELCHANGE, program.list()),
                                Notification(LBN_DBLCLK, program.list())}));
  // A click below the last item selects nothing.
  program.driver().Click(program.list(), 20, 4 * program.itemHeight() + middle);
  // The fifth row holds no item, and clicking there keeps the old selection instead of clearing it
  // to -1.
  EXPECT_EQ(program.Selection(), 2);
}

TEST(ListBox, TheScrollBarShowsWhenTheItemsDoNotFitAndScrolls) {
  ListProgram program;
  program.Fill({"1", "2", "3", "4", "5"});
  RECT area;
  GetClientRect(program.list(), &area);
  // The bar is a child window of the list and is found by position even while hidden. The
  // assertion below matters because a point with no child on it would give the list itself.
  const HWND bar = ChildWindowFromPoint(program.list(), POINT{area.right - 3, 5});
  ASSERT_NE(bar, program.list());
  EXPECT_FALSE(IsWindowVisible(bar));
  // Seven items exceed the five rows, so the bar has to appear now.
  program.Fill({"6", "7"});
  EXPECT_TRUE(IsWindowVisible(bar));
  program.driver().Click(bar, 8, 2 * program.itemHeight() + 10);  // below the arrow: a page down
  // The page stops at 2, since seven items less five rows leave no further top index.
  EXPECT_EQ(program.Send(LB_GETTOPINDEX), 2);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 2);
  EXPECT_EQ(program.Send(LB_SETTOPINDEX, 0), LB_OKAY);
  // Scrolling by message must move the bar too, so that the thumb and the visible items agree.
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
}

TEST(ListBox, AListBoxShowsWholeItemsUnlessToldOtherwise) {
  ListProgram program;
  // Four and a half rows: with a row height of 16 this is 72, which a list box cuts to 64 unless
  // LBS_NOINTEGRALHEIGHT keeps it. The styles used have no border, so client height and window
  // height are the same.
  const int asked = 4 * program.itemHeight() + program.itemHeight() / 2;
  const struct {
    DWORD style;
    int clientHeight;
  } cases[] = {{0, 4 * program.itemHeight()}, {LBS_NOINTEGRALHEIGHT, asked}};
  for (const auto& c : cases) {
    const HWND list = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | c.style, 200, 10, 100, asked,
                                   program.program().parent(), 0, 0, nullptr);
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.bottom, c.clientHeight) << c.style;
    DestroyWindow(list);
  }
}

}  // namespace
}  // namespace controls_test
