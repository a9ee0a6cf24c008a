/*
 * Drives a window's menus with queued host key and mouse events and checks which WM_COMMAND ids
 * its procedure records. SetUp builds a window with a File and a Help popup and then empties the
 * log. A test queues a whole gesture, pumps the queue to have it dispatched, and only then reads
 * the outcome from the log. Two tests first append items to the Help popup.
 */
#include <functional>

#include "gdi/gdi.h"
#include "user/resources_menu.h"
#include "user_fixture.h"

namespace user_test {
namespace {

constexpr UINT kNew = 10, kOpen = 11, kExit = 12, kAbout = 30;

class MenuTrackingTest : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, kNew, "&New");
    // Never chosen: this grayed item and the separator after it are what the Down key has to pass
    // over.
    AppendMenu(file, MF_STRING | MF_GRAYED, kOpen, "&Open...\tCtrl+O");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, kExit, "E&xit");
    HMENU help = CreatePopupMenu();
    AppendMenu(help, MF_STRING, kAbout, "&About");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, static_cast<UINT>(file), "&File");
    AppendMenu(bar, MF_POPUP, static_cast<UINT>(help), "&Help");
    main_ = CreateWindow(kRecorderClass, "main", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, 0, bar, HINSTANCE{1}, nullptr);
    Log().Name(main_, "main");
    ShowWindow(main_, SW_SHOW);
    // Dispatches and drops what creation and showing caused, so a test sees only the messages of
    // its own input.
    Log().Pump();
    Log().Clear();
  }

 public:
  // Public because the table's lambdas run in a class derived from this one and call through a
  // MenuTrackingTest reference, which protected access would not allow.
  void Queue(host::EventKind kind, UINT vk, host::Modifiers modifiers = {}, std::string text = {}) {
    host::Event event;
    event.kind = kind;
    event.vk = vk;
    event.modifiers = modifiers;
    event.text = std::move(text);
    Backend().QueueEvent(event);
  }
  void Press(UINT vk, host::Modifiers modifiers = {}, std::string text = {}) {
    Queue(host::EventKind::KeyDown, vk, modifiers, std::move(text));
    Queue(host::EventKind::KeyUp, vk, modifiers);
  }
  // Alt held while F is typed, as a person opens the File menu.
  void OpenFileMenuWithAlt() {
    const host::Modifiers alt{.alt = true};
    Queue(host::EventKind::KeyDown, VK_MENU, alt);
    Press('F', alt, "f");
    // Sent without the alt modifier, since Alt is no longer down once it is released.
    Queue(host::EventKind::KeyUp, VK_MENU);
  }
  void Click(POINT screen) {
    for (const auto kind : {host::EventKind::MouseDown, host::EventKind::MouseUp}) {
      host::Event event;
      event.kind = kind;
      event.x = screen.x;
      event.y = screen.y;
      event.button = 1;
      Backend().QueueEvent(event);
    }
  }

 protected:
  // Keeps the order in which the commands arrived, so one comparison can check several choices in
  // a row.
  std::vector<WPARAM> Commands() {
    std::vector<WPARAM> ids;
    for (const Received& each : Log().Messages({WM_COMMAND})) ids.push_back(each.wParam);
    return ids;
  }

  HWND main_ = 0;
};

TEST_F(MenuTrackingTest, KeyboardTableOfMenuChoices) {
  const host::Modifiers alt{.alt = true};
  struct Case {
    std::string name;
    std::function<void(MenuTrackingTest&)> keys;
    std::vector<WPARAM> commands;
  };
  const std::vector<Case> cases{
      {"Alt+F, Down, Enter chooses the first item",
       [&](MenuTrackingTest& t) {
         t.OpenFileMenuWithAlt();
         t.Press(VK_DOWN);
         t.Press(VK_RETURN);
       },
       {kNew}},
      {"Down skips grayed items and separators",
       [&](MenuTrackingTest& t) {
         t.OpenFileMenuWithAlt();
         // Opening the popup selects nothing: this first Down lands on New, and the second passes
         // Open and the separator to reach Exit.
         t.Press(VK_DOWN);
         t.Press(VK_DOWN);
         t.Press(VK_RETURN);
       },
       {kExit}},
      {"F10, Right, Down, Enter reaches the second popup", [&](MenuTrackingTest& t) {
         t.Press(VK_F10);
         t.Press(VK_RIGHT);
         t.Press(VK_DOWN);
         t.Press(VK_DOWN);
         t.Press(VK_RETURN);
       },
       {kAbout}},
      {"Alt alone then a mnemonic", [&](MenuTrackingTest& t) {
         t.Queue(host::EventKind::KeyDown, VK_MENU, alt);
         t.Queue(host::EventKind::KeyUp, VK_MENU);
         t.Press('H', {}, "h");
         t.Press('A', {}, "a");
       },
       {kAbout}},
      {"Escape twice leaves without a command", [&](MenuTrackingTest& t) {
         t.Press(VK_F10);
         t.Press(VK_DOWN);
         t.Press(VK_ESCAPE);
         t.Press(VK_ESCAPE);
       },
       {}},
  };
  for (const Case& c : cases) {
    // The cases share one window and one log, so the commands of the case before must go first.
    Log().Clear();
    c.keys(*this);
    Log().Pump();
    EXPECT_EQ(Commands(), c.commands) << c.name;
    // "#32768" is the window class of popup menus. A popup or capture left behind would show that
    // tracking had not ended, and would disturb the next case.
    EXPECT_EQ(FindWindow("#32768", nullptr), nullptr) << c.name;
    EXPECT_EQ(GetCapture(), nullptr) << c.name;
  }
}

// A mnemonic matches without regard to case in Windows-1252, accented letters included.
TEST_F(MenuTrackingTest, AnAccentedMnemonicMatchesEitherCase) {
  constexpr UINT kStudents = 31;
  // In Windows-1252 C9 is a capital E acute and E8 an e grave. Neither l nor v is a hex digit, so
  // each escape ends after two digits.
  AppendMenu(GetSubMenu(GetMenu(main_), 1), MF_STRING, kStudents, "&\xC9l\xE8ves");
  const host::Modifiers alt{.alt = true};
  Queue(host::EventKind::KeyDown, VK_MENU, alt);
  Press('H', alt, "h");
  Queue(host::EventKind::KeyUp, VK_MENU);
  // The event's text is UTF-8 while the caption is Windows-1252: C3 A9 is E9 there, whose capital
  // is the marked C9.
  Press('2', {}, "\xC3\xA9");  // e acute, as a French layout types it
  Log().Pump();
  EXPECT_EQ(Commands(), std::vector<WPARAM>{kStudents});
}

// An item with two marks answers to the letter drawn underlined, the last one, as the grade
// book's "&Save &As..." does.
TEST_F(MenuTrackingTest, TheLastMarkedLetterIsTheMnemonic) {
  constexpr UINT kSave = 32, kSaveAs = 33;
  const HMENU help = GetSubMenu(GetMenu(main_), 1);
  AppendMenu(help, MF_STRING, kSave, "&Keep");
  AppendMenu(help, MF_STRING, kSaveAs, "&Keep &Under...");
  // The doubled ampersand is a literal one and marks nothing, which leaves J as the mnemonic.
  AppendMenu(help, MF_STRING, kSaveAs + 1, "Tom && &Jerry");
  const host::Modifiers alt{.alt = true};
  // Each choice closes the menu, so every round opens Help again with its own Alt+H. K must reach
  // "&Keep" alone, because the other item's last mark is U.
  for (const auto& [letter, typed] : {std::pair{'U', "u"}, std::pair{'K', "k"}, std::pair{'J', "j"}}) {
    Queue(host::EventKind::KeyDown, VK_MENU, alt);
    Press('H', alt, "h");
    Queue(host::EventKind::KeyUp, VK_MENU);
    Press(letter, {}, typed);
  }
  Log().Pump();
  EXPECT_EQ(Commands(), (std::vector<WPARAM>{kSaveAs, kSave, kSaveAs + 1}));
}

TEST_F(MenuTrackingTest, ClickOnTheBarOpensThePopupAndAClickOnAnItemChoosesIt) {
  // The bar lies under the 4-pixel frame and the caption; its first item starts at the frame.
  const POINT file{100 + 4 + 10, 100 + 4 + 19 + 9};
  HDC dc = GetDC(0);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  ReleaseDC(0, dc);
  const int itemHeight = metrics.tmHeight + metrics.tmExternalLeading + 2;
  const int popupTop = 100 + 4 + 19 + GetSystemMetrics(SM_CYMENU) + 1;
  // Passes the popup's 1-pixel border, New, Open and the 8-pixel separator, then aims at the
  // middle of Exit. With items 18 pixels high that is 1 + 36 + 8 + 9 = 54 below popupTop.
  const POINT exitItem{100 + 4 + 20, popupTop + 1 + 2 * itemHeight + 8 + itemHeight / 2};
  Click(file);
  Click(exitItem);
  Log().Pump();
  EXPECT_EQ(Commands(), std::vector<WPARAM>{kExit});
  const auto opened = Log().Messages({WM_INITMENU, WM_INITMENUPOPUP});
  // Fatal on a mismatch, because the lines below index both entries.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].wParam, static_cast<WPARAM>(GetMenu(main_)));
  EXPECT_EQ(opened[1].wParam, static_cast<WPARAM>(GetSubMenu(GetMenu(main_), 0)));
}

TEST_F(MenuTrackingTest, ClickOutsideClosesTheMenu) {
  Click(POINT{100 + 4 + 10, 100 + 4 + 19 + 9});
  // Well outside the window, which covers 100 to 500 across and 100 to 400 down.
  Click(POINT{900, 700});
  Log().Pump();
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(FindWindow("#32768", nullptr), nullptr);
  const auto closed = Log().Messages({WM_MENUSELECT});
  ASSERT_FALSE(closed.empty());
  // Flags of 0xFFFF with a null menu are how WM_MENUSELECT reports that the menu has closed, so it
  // has to be the last one.
  EXPECT_EQ(closed.back().lParam, MAKELONG(0xFFFF, 0));
}

}  // namespace
}  // namespace user_test
