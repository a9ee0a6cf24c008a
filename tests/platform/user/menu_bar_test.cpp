/*
 * Checks that a menu bar takes one SM_CYMENU of height from the client area, answers HTMENU to a
 * hit test and is destroyed together with its window.
 */
#include "user/resources_menu.h"
#include "user_fixture.h"

namespace user_test {
namespace {

class MenuBarTest : public UserTest {};

TEST_F(MenuBarTest, MenuBarTakesItsHeightFromTheClientArea) {
  HMENU menu = CreateMenu();
  AppendMenu(menu, MF_STRING, 1, "&File");
  const HWND main = CreateWindow(kRecorderClass, "m", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, menu, HINSTANCE{1}, nullptr);
  EXPECT_EQ(GetMenu(main), menu);
  RECT withMenu, without;
  GetClientRect(main, &withMenu);
  EXPECT_TRUE(SetMenu(main, 0));
  GetClientRect(main, &without);
  EXPECT_EQ(without.bottom - withMenu.bottom, GetSystemMetrics(SM_CYMENU));
  // Put back because the hit test needs a bar, and DestroyWindow destroys only the menu still
  // attached.
  EXPECT_TRUE(SetMenu(main, menu));
  POINT inBar{20, 4 + 19 + 5};
  EXPECT_EQ(SendMessage(main, WM_NCHITTEST, 0, MAKELONG(inBar.x, inBar.y)), HTMENU);
  DestroyWindow(main);
  EXPECT_FALSE(IsMenu(menu));
}

}  // namespace
}  // namespace user_test
