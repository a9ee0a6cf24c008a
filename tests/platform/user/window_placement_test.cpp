#include <vector>

#include "user_fixture.h"

namespace user_test {
namespace {

class WindowPlacementTest : public UserTest {
 protected:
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
  const int places = (768 - 768 * 3 / 4) / step + 1;
  std::vector<POINT> seen;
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
  EXPECT_EQ(TopLeft(MakeAtDefault(WS_OVERLAPPEDWINDOW, 400, 300)).x, step);
}

TEST_F(WindowPlacementTest, PopupsAtTheDefaultPlaceGoToTheCornerAndLeaveTheCascadeAlone) {
  const int step = CascadeStep();
  EXPECT_EQ(TopLeft(MakeAtDefault()).x, 0);
  const HWND popup = MakeAtDefault(WS_POPUP | WS_CAPTION, 200, 100);
  EXPECT_EQ(TopLeft(popup).x, 0);
  EXPECT_EQ(TopLeft(popup).y, 0);
  EXPECT_EQ(TopLeft(MakeAtDefault()).x, step);
}

}  // namespace
}  // namespace user_test
