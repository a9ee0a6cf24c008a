/*
 * Checks how invalid areas are gathered, clipped and validated, in what order windows then paint,
 * and when the pixels reach the screen. Tests observe this through the recorded messages, through
 * the update area the window reports, and through pixels of the host's screen. The recorder class
 * does default processing, so its paint erases with the class brush; the two fixtures differ in
 * that brush, white for PaintingTest and black for FirstFrameTest. Pumping the queue delivers
 * paints that are still due.
 */
#include "gdi/gdi.h"
#include "user_fixture.h"

namespace user_test {
namespace {

class PaintingTest : public UserTest {
 protected:
  // A system colour used as a class brush is given as its index plus one, so that index 0 is not
  // mistaken for no brush.
  HBRUSH ClassBackground() const override { return static_cast<HBRUSH>(COLOR_WINDOW + 1); }
};

// BeginPaint also validates the window, so after this call its update area is empty.
RECT PaintRectOf(HWND window) {
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  EndPaint(window, &paint);
  return paint.rcPaint;
}

TEST_F(PaintingTest, ParentErasesAndPaintsBeforeItsChildren) {
  const HWND main = Make("main", WS_OVERLAPPEDWINDOW, {0, 0, 300, 200});
  Make("child", WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 10, 60, 40}, main, 1);
  ShowWindow(main, SW_SHOW);
  // Drops only the messages that showing the window caused; the paints are still due and arrive in
  // Pump.
  Log().Clear();
  Log().Pump();
  // Only WM_PAINT is dispatched from the queue. The frame and erase messages are sent while it is
  // being handled, so their rows have no kPosted.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}),
                         {{"main", WM_PAINT, kPosted},
                          {"main", WM_NCPAINT},
                          {"main", WM_ERASEBKGND},
                          {"child", WM_PAINT, kPosted},
                          {"child", WM_NCPAINT},
                          {"child", WM_ERASEBKGND}}));
  // A window with an update area left would go on yielding WM_PAINT, so an empty queue proves that
  // both were fully validated.
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
}

TEST_F(PaintingTest, InvalidatedRectanglesAddUpToTheirBounds) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 200, 100});
  struct Case {
    std::vector<RECT> invalidated;
    RECT painted;
  };
  // The second case joins two separate rectangles: smallest left and top 10 and 10, largest right
  // and bottom 60 and 90. The last is cut to the 200 by 100 client area.
  const std::vector<Case> cases{
      {{{10, 10, 20, 20}}, {10, 10, 20, 20}},
      {{{10, 10, 20, 20}, {50, 40, 60, 90}}, {10, 10, 60, 90}},
      {{{-5, -5, 5, 5}}, {0, 0, 5, 5}},         // clipped to the client area
      {{{150, 50, 400, 400}}, {150, 50, 200, 100}},
  };
  for (const Case& c : cases) {
    for (const RECT& rect : c.invalidated) InvalidateRect(main, &rect, TRUE);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(main, &update, FALSE));
    const RECT painted = PaintRectOf(main);
    EXPECT_TRUE(EqualRect(&painted, &c.painted)) << painted.left << "," << painted.top << "," << painted.right << ","
                                                 << painted.bottom;
    EXPECT_TRUE(EqualRect(&update, &c.painted));
    // Painting emptied the update area, so the next case starts from nothing.
    EXPECT_FALSE(GetUpdateRect(main, &update, FALSE));
  }
}

TEST_F(PaintingTest, ValidatedAreaIsNotPaintedAgain) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 200, 100});
  InvalidateRect(main, nullptr, TRUE);
  const RECT left{0, 0, 100, 100};
  ValidateRect(main, &left);
  const RECT painted = PaintRectOf(main);
  // The whole area, 0 to 200, less the validated left half leaves 100 to 200.
  const RECT right{100, 0, 200, 100};
  EXPECT_TRUE(EqualRect(&painted, &right));
  InvalidateRect(main, &left, FALSE);
  // A null rectangle stands for the whole client area, so no WM_PAINT may remain due.
  ValidateRect(main, nullptr);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, main, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(PaintingTest, ClipChildrenKeepsTheParentsInvalidationOffItsChildren) {
  for (const DWORD clip : {DWORD{0}, WS_CLIPCHILDREN}) {
    const HWND main = MakeShownTopLevel("main", WS_POPUP | WS_VISIBLE | clip, {0, 0, 200, 100});
    const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {10, 10, 60, 40}, main, 1);
    // Uses up the first paint, so an update area found on the child below can come only from
    // invalidating the parent.
    Log().Pump();
    InvalidateRect(main, nullptr, TRUE);
    RECT update;
    EXPECT_EQ(GetUpdateRect(child, &update, FALSE), clip ? FALSE : TRUE);
    DestroyWindow(main);
  }
}

TEST_F(PaintingTest, ChildThatPaintedEarlyPaintsAgainAfterAParentThatDoesNotClipIt) {
  const HWND main = Make("main", WS_POPUP, {0, 0, 200, 100});
  const HWND button = Make("button", WS_CHILD | WS_VISIBLE, {10, 10, 60, 40}, main, 1);
  ShowWindow(main, SW_SHOW);
  UpdateWindow(button);  // as a control drawing itself when it gets the focus
  Log().Clear();
  Log().Pump();
  // The button's early paint was cleared from the log, so its entry here is a second one: the
  // parent has no WS_CLIPCHILDREN and paints over it.
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_PAINT}), {{"main", WM_PAINT, kPosted}, {"button", WM_PAINT, kPosted}}));
}

TEST_F(PaintingTest, EraseFillsTheUpdateAreaWithTheClassBrushAndSparesClippedChildren) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP | WS_CLIPCHILDREN, {0, 0, 40, 30});
  Make("child", WS_CHILD | WS_VISIBLE, {10, 10, 20, 20}, main, 1);
  Log().Pump();
  // Paint the child black by hand, then make the parent erase everything.
  HDC childDC = GetDC(GetDlgItem(main, 1));
  const RECT all{0, 0, 10, 10};
  FillRect(childDC, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(GetDlgItem(main, 1), childDC);
  HDC dc = GetDC(main);
  const RECT whole{0, 0, 40, 30};
  // Gray differs from the white class brush, so a white pixel later proves the erase. The parent's
  // WS_CLIPCHILDREN keeps this fill off the black child.
  FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  ReleaseDC(main, dc);
  InvalidateRect(main, nullptr, TRUE);
  UpdateWindow(main);
  Log().Pump();
  const host::Surface& screen = Backend().Screen();
  EXPECT_EQ(screen.At(2, 2), 0xFFFFFFu);    // erased with COLOR_WINDOW
  // With the window at 0,0 this is pixel 5,5 of the child.
  EXPECT_EQ(screen.At(15, 15), 0x000000u);  // the child's pixels stay
}

TEST_F(PaintingTest, UpdateRegionKeepsTheExactShapeOfAnInvalidatedRegion) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 200, 100});
  HRGN shape = CreateRectRgn(0, 0, 50, 10);
  HRGN foot = CreateRectRgn(0, 10, 10, 50);
  // Makes an L from a 50 by 10 bar and a 10 by 40 foot. No single rectangle covers it exactly,
  // hence COMPLEXREGION below.
  CombineRgn(shape, shape, foot, RGN_OR);
  InvalidateRgn(main, shape, FALSE);
  // GetUpdateRgn fills an existing region and does not create one, so an empty one is made for it.
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetUpdateRgn(main, update, FALSE), COMPLEXREGION);
  EXPECT_TRUE(EqualRgn(update, shape));
  ValidateRgn(main, foot);
  RECT bounds;
  EXPECT_TRUE(GetUpdateRect(main, &bounds, FALSE));
  // Without the foot only the bar is left, and the bounds shrink from 50 high to 10.
  const RECT top{0, 0, 50, 10};
  EXPECT_TRUE(EqualRect(&bounds, &top));
  for (HRGN region : {shape, foot, update}) DeleteObject(region);
}

// Overlapping invalidations that make one rectangle are reported as the simple region they are.
TEST_F(PaintingTest, UpdateRegionKindMatchesTheRegionItFills) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 200, 100});
  UpdateWindow(main);
  // The two share columns 10 to 20 and have the same height, so together they are the one
  // rectangle 0 to 30.
  const RECT left{0, 0, 20, 10};
  const RECT right{10, 0, 30, 10};
  InvalidateRect(main, &left, FALSE);
  InvalidateRect(main, &right, FALSE);
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetUpdateRgn(main, update, FALSE), SIMPLEREGION);
  RECT box;
  EXPECT_EQ(GetRgnBox(update, &box), SIMPLEREGION);
  const RECT joined{0, 0, 30, 10};
  EXPECT_TRUE(EqualRect(&box, &joined));
  DeleteObject(update);
}

TEST_F(PaintingTest, HiddenWindowsCollectNoUpdateAndPaintWholeWhenShown) {
  const HWND main = Make("main", WS_POPUP, {0, 0, 200, 100});
  const RECT part{0, 0, 10, 10};
  InvalidateRect(main, &part, TRUE);
  RECT update;
  EXPECT_FALSE(GetUpdateRect(main, &update, FALSE));
  ShowWindow(main, SW_SHOWNA);
  EXPECT_TRUE(GetUpdateRect(main, &update, FALSE));
  // The 10 by 10 part invalidated while hidden was not kept; showing the window makes all of it
  // due.
  const RECT whole{0, 0, 200, 100};
  EXPECT_TRUE(EqualRect(&update, &whole));
}

class FirstFrameTest : public UserTest {
 protected:
  HBRUSH ClassBackground() const override { return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)); }

  // Draws straight to the window, outside any WM_PAINT, and covers the 40 by 30 window the test
  // creates.
  void Fill(HWND window, int stockBrush) {
    HDC dc = GetDC(window);
    const RECT whole{0, 0, 40, 30};
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(stockBrush)));
    ReleaseDC(window, dc);
  }
  host::Pixel OnScreen() { return Backend().Screen().At(5, 5); }
};

// A window just shown has nothing on the screen: what its first UpdateWindow paints is seen at
// once, before the program goes on. Later paints wait for the queue to empty, as one present.
TEST_F(FirstFrameTest, FirstUpdateOfAShownWindowPresentsAtOnceAndLaterOnesWaitForTheQueue) {
  const HWND main = Make("main", WS_POPUP, {0, 0, 40, 30});
  ShowWindow(main, SW_SHOW);
  // The screen must not be black beforehand, or the black pixel below would prove nothing.
  ASSERT_NE(OnScreen(), 0x000000u);
  UpdateWindow(main);
  EXPECT_EQ(OnScreen(), 0x000000u);  // erased with the class brush and presented

  Fill(main, WHITE_BRUSH);
  // Invalidated without erasing, so the update does not replace the white with the black class
  // brush. The screen still shows black until Pump, which means the white is being held back.
  InvalidateRect(main, nullptr, FALSE);
  UpdateWindow(main);
  EXPECT_EQ(OnScreen(), 0x000000u);
  Log().Pump();
  EXPECT_EQ(OnScreen(), 0xFFFFFFu);

  // Shown again after hiding, it has a first frame again.
  ShowWindow(main, SW_HIDE);
  ShowWindow(main, SW_SHOW);
  UpdateWindow(main);
  // No Pump has run since the window was shown again, so the black can come only from that update
  // being presented at once.
  EXPECT_EQ(OnScreen(), 0x000000u);
}

}  // namespace
}  // namespace user_test
