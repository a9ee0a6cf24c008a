/*
 * Runs the headless backend through its two halves, the composed screen and the simulated event
 * queue. The screen tests show, raise, move, hide and present windows of one colour and then read
 * single pixels, so the colour at a point tells which window is on top there. The input tests
 * queue events and take them back with NextEvent, which also moves a simulated clock forward. Each
 * test makes its own backend, so windows, events and time start afresh.
 */
#include "backend/headless_backend.h"

#include <gtest/gtest.h>

namespace host {
namespace {

constexpr host::Pixel kRed = 0xFF0000;
constexpr host::Pixel kBlue = 0x0000FF;
constexpr host::Pixel kGreen = 0x00FF00;

host::Surface Filled(int width, int height, host::Pixel color) {
  host::Surface surface;
  surface.Resize(width, height, color);
  return surface;
}

// Shows a window of one colour at `rect` and presents all of it.
void ShowFilled(HeadlessBackend& backend, HostWindowId id, const RECT& rect, host::Pixel color,
                bool popup = false, HostWindowId owner = 0) {
  // The surface takes its size from the rectangle, while the area given to Present is in the
  // window's own coordinates and therefore starts at 0,0 wherever the window stands.
  host::Surface surface = Filled(rect.right - rect.left, rect.bottom - rect.top, color);
  backend.ShowWindow(id, rect, "", popup ? HostWindowKind::InOwner : HostWindowKind::Framed, owner, surface);
  backend.Present(id, surface, RECT{0, 0, surface.width, surface.height});
}

TEST(HeadlessScreen, ShowsTheDesktopWhereNoWindowIs) {
  HeadlessBackend backend;
  // Right and bottom are exclusive: the window covers the pixels 10 to 19, and 20 is desktop
  // again.
  ShowFilled(backend, 1, RECT{10, 10, 20, 20}, kRed);
  const host::Surface& screen = backend.Screen();
  ASSERT_EQ(screen.width, 1024);
  ASSERT_EQ(screen.height, 768);
  EXPECT_EQ(screen.At(9, 9), HeadlessBackend::kDesktopColor);
  EXPECT_EQ(screen.At(10, 10), kRed);
  EXPECT_EQ(screen.At(19, 19), kRed);
  EXPECT_EQ(screen.At(20, 20), HeadlessBackend::kDesktopColor);
}

TEST(HeadlessScreen, LastShownOrRaisedWindowIsOnTop) {
  HeadlessBackend backend;
  ShowFilled(backend, 1, RECT{0, 0, 100, 100}, kRed);
  ShowFilled(backend, 2, RECT{50, 50, 150, 150}, kBlue);
  EXPECT_EQ(backend.Screen().At(75, 75), kBlue);
  backend.RaiseWindow(1);
  EXPECT_EQ(backend.Screen().At(75, 75), kRed);
  EXPECT_EQ(backend.Screen().At(125, 125), kBlue);
  // The list runs from the bottom to the top, so the raised window comes last.
  EXPECT_EQ(backend.WindowsInZOrder(), (std::vector<HostWindowId>{2, 1}));
}

TEST(HeadlessScreen, OwnedWindowsStayAboveTheirOwnerWhenItIsRaised) {
  HeadlessBackend backend;
  ShowFilled(backend, 1, RECT{0, 0, 100, 100}, kRed);
  ShowFilled(backend, 2, RECT{20, 20, 60, 60}, kGreen, true, 1);   // a menu of window 1
  ShowFilled(backend, 3, RECT{40, 40, 80, 80}, kBlue, false, 2);   // owned through the menu
  ShowFilled(backend, 4, RECT{0, 0, 100, 100}, kBlue);
  // Raising 1 takes along 2, which it owns, and 3, which it owns through 2, and puts all three
  // above 4. The pixel at 90,90 is covered by 1 and 4 alone, so red there shows that the owner
  // itself has passed 4. At 70,70 both 3 and 4 are blue, so that pixel relies on the order check.
  backend.RaiseWindow(1);
  EXPECT_EQ(backend.WindowsInZOrder(), (std::vector<HostWindowId>{4, 1, 2, 3}));
  EXPECT_EQ(backend.Screen().At(30, 30), kGreen);
  EXPECT_EQ(backend.Screen().At(70, 70), kBlue);
  EXPECT_EQ(backend.Screen().At(90, 90), kRed);
}

TEST(HeadlessScreen, HiddenWindowLeavesTheScreen) {
  HeadlessBackend backend;
  ShowFilled(backend, 1, RECT{0, 0, 100, 100}, kRed);
  ShowFilled(backend, 2, RECT{0, 0, 50, 50}, kBlue);
  // The smaller window goes first: its area must show the red window beneath it, and the desktop
  // appears once that one is hidden too.
  backend.HideWindow(2);
  EXPECT_EQ(backend.Screen().At(10, 10), kRed);
  backend.HideWindow(1);
  EXPECT_EQ(backend.Screen().At(10, 10), HeadlessBackend::kDesktopColor);
}

TEST(HeadlessScreen, PresentCopiesOnlyTheDirtyArea) {
  HeadlessBackend backend;
  ShowFilled(backend, 1, RECT{100, 100, 140, 140}, kRed);
  host::Surface blue = Filled(40, 40, kBlue);
  // The whole surface is blue, but just its pixels 10 to 19 are marked as changed. With the window
  // at 100,100 these are the screen pixels 110 to 119; the neighbours at 109 and 120 keep the red
  // presented before.
  backend.Present(1, blue, RECT{10, 10, 20, 20});
  EXPECT_EQ(backend.Screen().At(110, 110), kBlue);
  EXPECT_EQ(backend.Screen().At(119, 119), kBlue);
  EXPECT_EQ(backend.Screen().At(120, 120), kRed);
  EXPECT_EQ(backend.Screen().At(109, 109), kRed);
}

TEST(HeadlessScreen, MovedWindowAndWindowsPartlyOffTheScreen) {
  HeadlessBackend backend;
  // Half of this window lies left of and above the screen, so the screen's first pixel shows the
  // window's pixel 20,20. The second window is cut at the opposite corner.
  ShowFilled(backend, 1, RECT{-20, -20, 20, 20}, kRed);
  ShowFilled(backend, 2, RECT{1000, 750, 1100, 850}, kBlue);
  EXPECT_EQ(backend.Screen().At(0, 0), kRed);
  EXPECT_EQ(backend.Screen().At(1023, 767), kBlue);
  backend.MoveWindow(1, RECT{200, 200, 240, 240});
  host::Surface green = Filled(40, 40, kGreen);
  backend.Present(1, green, RECT{0, 0, 40, 40});
  // The move must also uncover the old place, not just draw the window at the new one.
  EXPECT_EQ(backend.Screen().At(0, 0), HeadlessBackend::kDesktopColor);
  EXPECT_EQ(backend.Screen().At(239, 239), kGreen);
}

TEST(HeadlessInput, QueuedEventsComeInOrderAndEachCallIsOneStepOfTime) {
  HeadlessBackend backend;
  backend.QueueEvent(EventOf(EventKind::Close, 7));
  backend.QueueEvent(EventOf(EventKind::Expose, 8));
  // A wait of -1 has no time limit, but a queued event ends it at once.
  const auto first = backend.NextEvent(-1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->kind, EventKind::Close);
  EXPECT_EQ(first->window, 7u);
  const auto second = backend.NextEvent(0);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->kind, EventKind::Expose);
  EXPECT_FALSE(backend.NextEvent(0));
  // The third call found nothing and had no time to wait, yet it counts as a step like the two
  // that returned events.
  EXPECT_EQ(backend.Milliseconds(), 3 * HeadlessBackend::kStepMs);
}

// Width and height are held separately: 100 x 50 becomes 300 x 200, but 400 x 50 becomes 400 x
// 200. Window 8 has no minimum set, so its size passes unchanged.
TEST(HeadlessInput, AResizeIsHeldAtTheWindowsSmallestSize) {
  HeadlessBackend backend;
  backend.SetMinimumSize(7, SIZE{300, 200});
  EXPECT_FALSE(backend.MinimumSize(8));
  struct Case {
    HostWindowId window;
    SIZE asked;
    SIZE given;
  };
  const Case cases[] = {{7, {100, 50}, {300, 200}}, {7, {400, 50}, {400, 200}}, {7, {320, 240}, {320, 240}},
                        {8, {10, 10}, {10, 10}}};
  for (const Case& c : cases) {
    // The event is queued with the size asked for. The limit must have been applied by the time
    // NextEvent hands it out.
    Event resize = EventOf(EventKind::Resize, c.window);
    resize.width = c.asked.cx;
    resize.height = c.asked.cy;
    backend.QueueEvent(resize);
    const auto event = backend.NextEvent(0);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->width, c.given.cx) << c.window << ": " << c.asked.cx << " x " << c.asked.cy;
    EXPECT_EQ(event->height, c.given.cy) << c.window << ": " << c.asked.cx << " x " << c.asked.cy;
  }
}

TEST(HeadlessInput, WaitsWithoutInputLetSimulatedTimePassOrEndTheSession) {
  HeadlessBackend backend;
  EXPECT_FALSE(backend.NextEvent(250));
  // A wait that runs out costs its 250 ms on top of the step for the call.
  EXPECT_EQ(backend.Milliseconds(), HeadlessBackend::kStepMs + 250);
  // With an empty queue and no idle handler, nothing could end an unlimited wait, so the backend
  // returns Quit instead of blocking.
  const auto last = backend.NextEvent(-1);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->kind, EventKind::Quit);
}

TEST(HeadlessInput, TimeLetPassIsUsedUpBeforeTheProgramIsIdle) {
  HeadlessBackend backend;
  int idleCalls = 0;
  // The handler queues an event, so the wait that makes the program idle can return that event
  // itself.
  backend.SetIdleHandler([&] {
    ++idleCalls;
    backend.QueueEvent(EventOf(EventKind::Close));
  });
  // The 250 ms are a stock that waits draw on: two waits of 100 leave 50, and as long as a wait is
  // covered in full the idle handler is not called.
  backend.LetTimePass(250);
  EXPECT_FALSE(backend.NextEvent(100));
  EXPECT_FALSE(backend.NextEvent(100));
  EXPECT_EQ(idleCalls, 0);
  // 50 ms are left: the wait uses them, and then the program is idle.
  const auto event = backend.NextEvent(100);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, EventKind::Close);
  EXPECT_EQ(idleCalls, 1);
  // The third wait adds just the 50 ms that were left, not its full 100, so the clock shows three
  // steps and the 250 ms let pass.
  EXPECT_EQ(backend.Milliseconds(), 3 * HeadlessBackend::kStepMs + 250);
}

}  // namespace
}  // namespace host
