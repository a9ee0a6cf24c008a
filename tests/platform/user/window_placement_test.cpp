/*
 * Creates windows and reads their rectangles back to check where default placement puts them and
 * how small they may get. The placement tests depend on the order of creation, since an earlier
 * window can move the place of the next. The size tests resize a window from the program's side
 * and from the host's, and expect the same minimum to hold on both ways.
 */
#include <string>
#include <vector>

#include "gdi/gdi.h"
#include "user/resources_menu.h"
#include "user_fixture.h"

namespace user_test {
namespace {

class WindowPlacementTest : public UserTest {
 protected:
  // CW_USEDEFAULT as x asks for the default place, and as width for the default size, where the
  // height of 0 does not count. A caller that gives a width must give the height too.
  HWND MakeAtDefault(DWORD style = WS_OVERLAPPEDWINDOW, int width = CW_USEDEFAULT, int height = 0) {
    return CreateWindow(kRecorderClass, "", style, CW_USEDEFAULT, 0, width, height, 0, 0, HINSTANCE{1}, nullptr);
  }

  static POINT TopLeft(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return {rect.left, rect.top};
  }

  static int CascadeStep() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME); }
};

TEST_F(WindowPlacementTest, DefaultPlacedWindowsCascadeAndStartAgainBeforeLeavingTheScreen) {
  // Windows of the default size, three quarters of the 768-pixel screen, fit while their top
  // is at most 192 pixels down: nine places, then the corner again.
  const int step = CascadeStep();
  // The added 1 is the corner itself. The default height is 576, which leaves 192 pixels: a step
  // of 24 would give 192 / 24 = 8 steps down and so 9 places.
  const int places = (768 - 768 * 3 / 4) / step + 1;
  std::vector<POINT> seen;
  // Two windows more than there are places, so that the return to the corner and the first step
  // after it are both seen.
  for (int i = 0; i < places + 2; ++i) seen.push_back(TopLeft(MakeAtDefault()));
  for (int i = 0; i < places + 2; ++i) {
    const int expected = step * (i % places);
    EXPECT_EQ(seen[i].x, expected) << "window " << i;
    EXPECT_EQ(seen[i].y, expected) << "window " << i;
  }
  RECT last;
  GetWindowRect(MakeAtDefault(), &last);
  EXPECT_LE(last.bottom, 768);
  EXPECT_EQ(last.right - last.left, 1024 * 3 / 4) << "sized as before";
}

TEST_F(WindowPlacementTest, TheCascadeLooksAtTheSizeOfTheWindowItPlaces) {
  const int step = CascadeStep();
  EXPECT_EQ(TopLeft(MakeAtDefault(WS_OVERLAPPEDWINDOW, 400, 300)).x, 0);
  EXPECT_EQ(TopLeft(MakeAtDefault(WS_OVERLAPPEDWINDOW, 400, 300)).x, step);
  // One as wide as the screen would leave it anywhere but at the corner.
  EXPECT_EQ(TopLeft(MakeAtDefault(WS_OVERLAPPEDWINDOW, 1024, 300)).x, 0);
  // The wide window started the cascade again. Had it gone to the corner without doing so, this
  // one would lie further in than one step.
  EXPECT_EQ(TopLeft(MakeAtDefault(WS_OVERLAPPEDWINDOW, 400, 300)).x, step);
}

TEST_F(WindowPlacementTest, PopupsAtTheDefaultPlaceGoToTheCornerAndLeaveTheCascadeAlone) {
  const int step = CascadeStep();
  EXPECT_EQ(TopLeft(MakeAtDefault()).x, 0);
  const HWND popup = MakeAtDefault(WS_POPUP | WS_CAPTION, 200, 100);
  EXPECT_EQ(TopLeft(popup).x, 0);
  EXPECT_EQ(TopLeft(popup).y, 0);
  // One step, not two: the popup between them used up no place.
  EXPECT_EQ(TopLeft(MakeAtDefault()).x, step);
}

// A window that answers WM_GETMINMAXINFO with a smallest size of its own, 300 x 200, and
// counts the questions.
int minMaxQuestions = 0;

// Sets the smallest size alone and leaves the other limits as the sender filled them in.
LRESULT AtLeast300By200(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETMINMAXINFO) {
    ++minMaxQuestions;
    reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{300, 200};
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

class MinimumSizeTest : public WindowPlacementTest {
 protected:
  // The asked size, 100 x 50, is below the minimum both ways. The count is shared by the tests, so
  // it starts again just before creation, whose questions then are the first counted.
  HWND MakeLimited() {
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = AtLeast300By200;
    windowClass.hInstance = HINSTANCE{1};
    windowClass.lpszClassName = "Limited";
    RegisterClass(&windowClass);
    minMaxQuestions = 0;
    return CreateWindow("Limited", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 100, 50, 0, 0, HINSTANCE{1}, nullptr);
  }

  static SIZE SizeOf(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
  }

  // The event waits in the queue until Pump handles it, so the new size can be read once this
  // returns.
  void HostResize(HWND window, int width, int height) {
    host::Event event = host::EventOf(host::EventKind::Resize, static_cast<host::HostWindowId>(window));
    event.width = width;
    event.height = height;
    Backend().QueueEvent(event);
    Log().Pump();
  }
};

TEST_F(MinimumSizeTest, AWindowsOwnSmallestSizeHoldsAtCreationAndEverySizing) {
  const HWND window = MakeLimited();
  EXPECT_EQ(minMaxQuestions, 1) << "asked once at creation";
  EXPECT_EQ(SizeOf(window).cx, 300);
  EXPECT_EQ(SizeOf(window).cy, 200);
  // The host is told the minimum as well.
  const auto hostMinimum = Backend().MinimumSize(static_cast<host::HostWindowId>(window));
  ASSERT_TRUE(hostMinimum);
  EXPECT_EQ(hostMinimum->cx, 300);
  EXPECT_EQ(hostMinimum->cy, 200);

  struct Case {
    const char* how;
    SIZE asked;
    SIZE given;
  };
  // Width and height are held separately: 150 x 400 becomes 300 x 400. The cases share one window,
  // each starting at the size the last one left.
  const std::vector<Case> cases{{"program, smaller", {120, 80}, {300, 200}},
                                {"program, narrower only", {150, 400}, {300, 400}},
                                {"program, larger", {500, 350}, {500, 350}},
                                {"host, smaller", {10, 10}, {300, 200}},
                                {"host, shorter only", {640, 20}, {640, 200}},
                                {"host, larger", {420, 260}, {420, 260}}};
  for (const Case& c : cases) {
    const int questions = minMaxQuestions;
    // The label chooses the way of sizing, so a new host case must have a label that begins with
    // "host".
    if (std::string(c.how).starts_with("host")) {
      HostResize(window, c.asked.cx, c.asked.cy);
    } else {
      MoveWindow(window, 10, 10, c.asked.cx, c.asked.cy, TRUE);
    }
    EXPECT_EQ(SizeOf(window).cx, c.given.cx) << c.how;
    EXPECT_EQ(SizeOf(window).cy, c.given.cy) << c.how;
    EXPECT_GT(minMaxQuestions, questions) << c.how << ": a change of size asks again";
  }
  // The last case left the window at 420 x 260, so this call changes its position alone. Another
  // last case would need its size here.
  const int questions = minMaxQuestions;
  MoveWindow(window, 40, 40, 420, 260, TRUE);
  EXPECT_EQ(minMaxQuestions, questions) << "a move alone asks nothing";
}

TEST_F(MinimumSizeTest, TheDefaultKeepsScrollBarsAndTheWholeMenuBar) {
  HMENU menu = CreateMenu();
  const std::vector<std::string> items{"&Document", "&Arrangement", "&Calculations", "&Preferences", "&Assistance"};
  for (std::size_t i = 0; i < items.size(); ++i) AppendMenu(menu, MF_STRING, static_cast<UINT>(i + 1), items[i].c_str());
  // Asking for 1 x 1 makes the size that comes out the minimum itself.
  const HWND withMenu = CreateWindow(kRecorderClass, "", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 0, 0, 1, 1,
                                     0, menu, HINSTANCE{1}, nullptr);
  const HWND plain = CreateWindow(kRecorderClass, "", WS_OVERLAPPEDWINDOW, 0, 0, 1, 1, 0, 0, HINSTANCE{1}, nullptr);
  const int bar = GetSystemMetrics(SM_CXVSCROLL);
  for (const HWND window : {withMenu, plain}) {
    RECT client;
    GetClientRect(window, &client);
    EXPECT_GE(client.right, 3 * bar) << "a horizontal scroll bar keeps both arrows and a thumb";
    EXPECT_GE(client.bottom, 3 * bar) << "and so does a vertical one";
    EXPECT_GE(SizeOf(window).cx, GetSystemMetrics(SM_CXMINTRACK)) << "the caption's boxes";
  }
  // Every item of the menu bar has its room: at least its text's width.
  const HDC dc = GetDC(0);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  int textWidth = 0;
  // Each item begins with the & that marks its access key and is not drawn, so measuring starts
  // one character later: 8 of the 9 in "&Document".
  for (const std::string& item : items) textWidth += LOWORD(GetTextExtent(dc, item.c_str() + 1, static_cast<int>(item.size()) - 1));
  ReleaseDC(0, dc);
  EXPECT_GE(SizeOf(withMenu).cx, textWidth);
  // Without this, the check before it could pass on a width that the caption or the scroll bars
  // alone called for.
  EXPECT_GT(textWidth, GetSystemMetrics(SM_CXMINTRACK) + 3 * bar) << "the menu is what decides here";
  // A window made smaller later is held at the same size.
  const SIZE made = SizeOf(withMenu);
  MoveWindow(withMenu, 0, 0, 2, 2, TRUE);
  EXPECT_EQ(SizeOf(withMenu).cx, made.cx);
  EXPECT_EQ(SizeOf(withMenu).cy, made.cy);
}

}  // namespace
}  // namespace user_test
