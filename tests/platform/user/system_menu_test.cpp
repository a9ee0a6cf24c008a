// The system menu: its items, Alt+Space and the system menu box, and a grey Close item that
// keeps the window from being closed by any road.
#include <gtest/gtest.h>

#include <vector>

#include "process/program_driver.h"
#include "user/resources_menu.h"
#include "user_fixture.h"
#include "win16.h"

namespace user_test {
namespace {

// The separator counts as an item and shows up as id 0.
std::vector<UINT> IdsOf(HMENU menu) {
  std::vector<UINT> ids;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) ids.push_back(GetMenuItemID(menu, position));
  return ids;
}

bool Grey(HMENU menu, UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }

class SystemMenuTest : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    main_ = MakeShownTopLevel("main");
  }

  // Queued events wait for a message loop, so a test lays down a whole key sequence first and
  // handles it in one pump.
  void Queue(host::EventKind kind, UINT vk, host::Modifiers modifiers = {}, std::string text = {}) {
    host::Event event;
    event.kind = kind;
    event.vk = vk;
    event.modifiers = modifiers;
    event.text = std::move(text);
    Backend().QueueEvent(event);
  }
  // The typed text goes with the key going down; the release carries none.
  void Press(UINT vk, host::Modifiers modifiers = {}, std::string text = {}) {
    Queue(host::EventKind::KeyDown, vk, modifiers, std::move(text));
    Queue(host::EventKind::KeyUp, vk, modifiers);
  }
  // The modifiers give the state after the event: Alt is set when VK_MENU goes down and clear when
  // it comes up, and the key in between carries it both down and up.
  void AltWith(UINT vk, std::string text = {}) {
    const host::Modifiers alt{.alt = true};
    Queue(host::EventKind::KeyDown, VK_MENU, alt);
    Press(vk, alt, std::move(text));
    Queue(host::EventKind::KeyUp, VK_MENU);
  }
  std::size_t Closes() { return Log().Messages({WM_CLOSE}).size(); }

  HWND main_ = 0;
};

TEST_F(SystemMenuTest, TheItemsFollowTheWindowsStyleAndState) {
  const HMENU menu = GetSystemMenu(main_, FALSE);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(IdsOf(menu), (std::vector<UINT>{SC_RESTORE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE}));
  EXPECT_TRUE(Grey(menu, SC_RESTORE)) << "a normal window has nothing to restore";
  EXPECT_FALSE(Grey(menu, SC_MAXIMIZE));
  ShowWindow(main_, SW_SHOWMAXIMIZED);
  EXPECT_EQ(GetSystemMenu(main_, FALSE), menu) << "the same menu, its states brought up to date";
  EXPECT_FALSE(Grey(menu, SC_RESTORE));
  EXPECT_TRUE(Grey(menu, SC_MAXIMIZE));

  const HWND dialogLike = Make("box", WS_POPUP | WS_CAPTION | WS_SYSMENU, {10, 10, 200, 100});
  // With neither a minimize nor a maximize box, just Close is left.
  EXPECT_EQ(IdsOf(GetSystemMenu(dialogLike, FALSE)), std::vector<UINT>{SC_CLOSE});
  const HWND plain = Make("plain", WS_POPUP | WS_CAPTION, {10, 10, 200, 100});
  EXPECT_EQ(GetSystemMenu(plain, FALSE), nullptr) << "no WS_SYSMENU, no system menu";

  // Deleting an item first gives the revert something to undo. GetSystemMenu with TRUE returns
  // null, and the next call with FALSE delivers the default items, four commands and a separator.
  DeleteMenu(menu, SC_MINIMIZE, MF_BYCOMMAND);
  EXPECT_EQ(GetSystemMenu(main_, TRUE), nullptr);
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(main_, FALSE)), 5) << "reverted to the default items";
}

TEST_F(SystemMenuTest, AltSpaceOpensItAndTheArrowsAndEnterChoose) {
  AltWith(VK_SPACE, " ");
  Press(VK_UP);  // round to Close, the last item
  Press(VK_RETURN);
  Log().Pump();
  const auto commands = Log().Messages({WM_SYSCOMMAND});
  ASSERT_FALSE(commands.empty());
  // The first WM_SYSCOMMAND opened the menu, so the chosen one is the last.
  EXPECT_EQ(commands.back().wParam, SC_CLOSE);
  EXPECT_EQ(Closes(), 1u);
  EXPECT_EQ(FindWindow("#32768", nullptr), nullptr) << "the menu is gone";
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SystemMenuTest, EscapeLeavesTheSystemMenuWithoutACommand) {
  AltWith(VK_SPACE, " ");
  Press(VK_DOWN);
  Press(VK_ESCAPE);
  Log().Pump();
  const auto commands = Log().Messages({WM_SYSCOMMAND});
  ASSERT_EQ(commands.size(), 1u) << "only the one that opened it";
  // The system keeps the low four bits of a WM_SYSCOMMAND code for itself, so they are masked off
  // before comparing.
  EXPECT_EQ(commands.front().wParam & 0xFFF0, SC_KEYMENU);
  EXPECT_EQ(Closes(), 0u);
}

TEST_F(SystemMenuTest, AGreyCloseItemRefusesAltF4TheCloseBoxAndTheMenu) {
  EnableMenuItem(GetSystemMenu(main_, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  AltWith(VK_F4);
  Backend().QueueEvent(host::EventOf(host::EventKind::Close, static_cast<host::HostWindowId>(main_)));
  AltWith(VK_SPACE, " ");
  Press(VK_UP);
  Press(VK_RETURN);  // Close is grey: Up stopped on Maximize, which it chooses
  Log().Pump();
  EXPECT_EQ(Closes(), 0u);
  ASSERT_TRUE(IsWindow(main_));
  EXPECT_TRUE(IsZoomed(main_));

  // With Close enabled again the same Alt+F4 works, which ties the refusals above to the grey
  // state.
  EnableMenuItem(GetSystemMenu(main_, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
  AltWith(VK_F4);
  Log().Pump();
  EXPECT_EQ(Closes(), 1u);
}

// The mouse needs the program's own loop: the test looks at the open menu between clicks.
HWND shownMain = 0;

// Uses the built-in button class, so nothing has to be registered. The loop asks IsWindow first
// because nothing here posts WM_QUIT when the window goes, and GetMessage would go on waiting.
int RunMainWindow(HINSTANCE, HINSTANCE, LPSTR, int) {
  shownMain = CreateWindow("button", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, 0, 0,
                           HINSTANCE{1}, nullptr);
  MSG message;
  while (IsWindow(shownMain) && GetMessage(&message, 0, 0, 0)) DispatchMessage(&message);
  return 0;
}

TEST(SystemMenuMouse, AClickOnTheBoxOpensTheMenuAndAClickOnCloseCloses) {
  host::ProgramDriver driver(RunMainWindow, "");
  RECT frame;
  GetWindowRect(shownMain, &frame);
  // Past the frame and half a button further in; the same distance serves across and down to land
  // inside the box.
  const int inBox = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXSIZE) / 2;
  POINT box{frame.left + inBox, frame.top + inBox};
  // Click is given client coordinates, and the box sits in the caption above the client area, so y
  // comes out negative.
  ScreenToClient(shownMain, &box);
  driver.Click(shownMain, box.x, box.y);
  const HWND popup = FindWindow("#32768", nullptr);
  ASSERT_NE(popup, nullptr) << "the system menu is open";
  EXPECT_TRUE(IsWindowVisible(popup));
  RECT menu;
  GetClientRect(popup, &menu);
  driver.Click(popup, menu.right / 2, menu.bottom - 4);  // the last item: Close
  // Close destroys the window, which ends the loop and lets RunMainWindow return.
  EXPECT_TRUE(driver.Finished());
}

}  // namespace
}  // namespace user_test
