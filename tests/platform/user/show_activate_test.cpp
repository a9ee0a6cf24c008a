/*
 * Shows, hides, activates and disables windows and checks the messages they get, in order, along
 * with the state that the host backend sees. The tests that compare sequences clear the log after
 * setup, so the lists hold just what the call under test sent. In a change of active window, the
 * one that loses activation or focus hears of it before the one that gains it, and hiding the
 * active window hands both to the next one.
 */
#include "user_fixture.h"

#include "user/resources.h"
#include "user/resources_icons.h"

namespace user_test {
namespace {

class ShowTest : public UserTest {};

TEST_F(ShowTest, FirstShowOfAHiddenWindowSizesActivatesAndFocusesIt) {
  const HWND main = Make("main", WS_OVERLAPPEDWINDOW, {10, 10, 310, 210});
  Log().Clear();
  // The result tells whether the window was visible before, not whether the call worked: FALSE for
  // this first show.
  EXPECT_FALSE(ShowWindow(main, SW_SHOWNORMAL));
  EXPECT_TRUE(SequenceIs(Log().Messages(),
                         {{"main", WM_SHOWWINDOW, kSent, TRUE},
                          {"main", WM_SIZE, kSent, SIZE_RESTORED},
                          {"main", WM_MOVE},
                          {"main", WM_ACTIVATEAPP, kSent, TRUE},
                          {"main", WM_NCACTIVATE, kSent, TRUE},
                          {"main", WM_ACTIVATE, kSent, WA_ACTIVE, MAKELONG(0, 0)},
                          {"main", WM_SETFOCUS, kSent, 0}}));
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(GetFocus(), main);
  EXPECT_TRUE(IsWindowVisible(main));
  const auto shown = Backend().WindowsInZOrder();
  ASSERT_EQ(shown.size(), 1u);
  // The host knows a window by the value of its handle, so a cast turns the one into the other.
  EXPECT_EQ(shown[0], static_cast<host::HostWindowId>(main));
  EXPECT_EQ(Backend().Title(static_cast<host::HostWindowId>(main)), "main");
}

TEST_F(ShowTest, AShownTopLevelWindowGivesTheHostItsClassIconEachTimeItIsShown) {
  const HICON icon = LoadIcon(0, IDI_ASTERISK);
  WNDCLASS windowClass{};
  windowClass.lpfnWndProc = DefWindowProc;
  windowClass.hInstance = HINSTANCE{1};
  windowClass.hIcon = icon;
  windowClass.lpszClassName = "WithIcon";
  ASSERT_NE(RegisterClass(&windowClass), 0);
  const HWND main =
      CreateWindow("WithIcon", "main", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, 0, 0, HINSTANCE{1}, nullptr);
  const HWND plain = MakeShownTopLevel("plain");
  const auto id = static_cast<host::HostWindowId>(main);
  // The second round shows that the icon is given again after hiding took the host window away.
  for (int show = 0; show < 2; ++show) {
    ShowWindow(main, SW_SHOWNORMAL);
    const host::HostIcon* shown = Backend().Icon(id);
    ASSERT_NE(shown, nullptr) << "show " << show;
    const resources::IconImage* image = resources::IconPixels(icon);
    // These are assertions because the loop below indexes both pixel lists with one counter.
    ASSERT_EQ(shown->width, image->width);
    ASSERT_EQ(shown->height, image->height);
    ASSERT_EQ(shown->pixels.size(), image->pixels.size());
    // Opaque pixels as 0xFFRRGGBB, transparent ones as 0.
    for (std::size_t i = 0; i < image->pixels.size(); ++i) {
      const auto& pixel = image->pixels[i];
      // COLORREF keeps red in its low byte, so the channels change places: RGB(255, 255, 0),
      // stored as 0x0000FFFF, becomes 0xFFFFFF00. Opaque black is 0xFF000000 and so stays apart
      // from transparent 0.
      const std::uint32_t expected =
          pixel ? 0xFF000000u | GetRValue(*pixel) << 16 | GetGValue(*pixel) << 8 | GetBValue(*pixel) : 0u;
      ASSERT_EQ(shown->pixels[i], expected) << "pixel " << i;
    }
    ShowWindow(main, SW_HIDE);
    EXPECT_EQ(Backend().Icon(id), nullptr) << "the host window went with its icon";
  }
  EXPECT_EQ(Backend().Icon(static_cast<host::HostWindowId>(plain)), nullptr) << "a class without an icon gives none";
}

TEST_F(ShowTest, ActivatingAnotherWindowDeactivatesTheFirst) {
  const HWND first = MakeShownTopLevel("first");
  const HWND second = Make("second", WS_OVERLAPPEDWINDOW, {50, 50, 250, 250});
  Log().Clear();
  ShowWindow(second, SW_SHOW);
  // WM_ACTIVATEAPP is in the filter but not in the expected list: both windows are of one program,
  // so the active program does not change. The low word of WM_ACTIVATE's lParam names the other
  // window, and the focus moves after both have heard WM_ACTIVATE.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS, WM_SETFOCUS}),
                         {{"first", WM_NCACTIVATE, kSent, FALSE},
                          {"first", WM_ACTIVATE, kSent, WA_INACTIVE, MAKELONG(second, 0)},
                          {"second", WM_NCACTIVATE, kSent, TRUE},
                          {"second", WM_ACTIVATE, kSent, WA_ACTIVE, MAKELONG(first, 0)},
                          {"first", WM_KILLFOCUS, kSent, second},
                          {"second", WM_SETFOCUS, kSent, first}}));
}

TEST_F(ShowTest, HidingTheActiveWindowActivatesTheNextOne) {
  const HWND first = MakeShownTopLevel("first");
  const HWND second = MakeShownTopLevel("second");
  ASSERT_EQ(GetActiveWindow(), second);
  EXPECT_TRUE(ShowWindow(second, SW_HIDE));
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetFocus(), first);
  EXPECT_FALSE(IsWindowVisible(second));
  EXPECT_EQ(Backend().WindowsInZOrder(), std::vector<host::HostWindowId>{static_cast<host::HostWindowId>(first)});
}

TEST_F(ShowTest, ShowWithoutActivationLeavesTheActiveWindow) {
  const HWND first = MakeShownTopLevel("first");
  const HWND second = Make("second", WS_POPUP | WS_CAPTION, {0, 0, 100, 100});
  ShowWindow(second, SW_SHOWNOACTIVATE);
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_TRUE(IsWindowVisible(second));
}

TEST_F(ShowTest, DisabledWindowLosesTheFocusAndHearsWmEnable) {
  const HWND main = MakeShownTopLevel("main");
  const HWND edit = Make("edit", WS_CHILD | WS_VISIBLE, {0, 0, 50, 20}, main, 3);
  SetFocus(edit);
  Log().Clear();
  // The result is whether the window was disabled before: FALSE now, TRUE for the call that
  // enables it again.
  EXPECT_FALSE(EnableWindow(edit, FALSE));
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_KILLFOCUS, WM_ENABLE}),
                         {{"edit", WM_KILLFOCUS, kSent, 0}, {"edit", WM_ENABLE, kSent, FALSE}}));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_FALSE(IsWindowEnabled(edit));
  EXPECT_TRUE(EnableWindow(edit, TRUE));
  EXPECT_TRUE(IsWindowEnabled(edit));
}

}  // namespace
}  // namespace user_test
