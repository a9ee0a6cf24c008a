// A host that enlarges the platform's pixels: the program sees its own screen and points.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "user_fixture.h"

namespace user_test {
namespace {

class ScaledHostTest : public UserTest {
 protected:
  static constexpr int kFactor = 2;

  void SetUp() override {
    UserTest::SetUp();
    auto backend = std::make_unique<host::HeadlessBackend>(kFactor);
    scaled_ = backend.get();
    host::InstallBackend(std::move(backend));
  }

  void HostMouse(host::EventKind kind, HWND window, POINT hostPoint) {
    host::Event event = host::EventOf(kind, static_cast<host::HostWindowId>(window));
    event.x = hostPoint.x;
    event.y = hostPoint.y;
    event.button = 1;
    scaled_->QueueEvent(event);
    Log().Pump();
  }

  host::HeadlessBackend* scaled_ = nullptr;
};

TEST_F(ScaledHostTest, AClickAtTwiceThePointReachesTheProgramAtThePoint) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {100, 50, 300, 250});
  // Host points are relative to the window's host window, which is twice as large.
  HostMouse(host::EventKind::MouseDown, main, POINT{2 * 30, 2 * 40});
  HostMouse(host::EventKind::MouseUp, main, POINT{2 * 30 + 1, 2 * 40 + 1});  // inside the same pixel
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_LBUTTONDOWN, WM_LBUTTONUP}),
                         {{"main", WM_LBUTTONDOWN, kPosted, MK_LBUTTON, MAKELONG(30, 40)},
                          {"main", WM_LBUTTONUP, kPosted, 0, MAKELONG(30, 40)}}));
}

TEST_F(ScaledHostTest, AHostResizeIsDividedBack) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP, {0, 0, 200, 100});
  host::Event resize = host::EventOf(host::EventKind::Resize, static_cast<host::HostWindowId>(main));
  resize.width = 600;
  resize.height = 401;  // half a pixel more still shows: the platform's pixel is there
  scaled_->QueueEvent(resize);
  Log().Pump();
  RECT rect{};
  GetWindowRect(main, &rect);
  EXPECT_EQ(rect.right - rect.left, 300);
  EXPECT_EQ(rect.bottom - rect.top, 201);
}

TEST_F(ScaledHostTest, TheProgramSeesTheScreenItAlwaysHad) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), host::HeadlessBackend::kScreenSize.cx);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), host::HeadlessBackend::kScreenSize.cy);
  MakeShownTopLevel("main", WS_POPUP, {0, 0, 200, 100});
  EXPECT_EQ(scaled_->Screen().width, kFactor * host::HeadlessBackend::kScreenSize.cx);
}

long PeakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Without a bound the backend alone would keep 32767 x 32767 pixels, four gigabytes. (A window
// with a caption is made no larger than the screen; a popup is made as large as it asks.)
TEST_F(ScaledHostTest, AWindowAsLargeAsAProgramCanAskKeepsWhatMemoryHolds) {
  const long before = PeakMemoryKiB();
  const HWND huge = MakeShownTopLevel("huge", WS_POPUP, {0, 0, 32767, 32767});
  InvalidateRect(huge, nullptr, TRUE);
  UpdateWindow(huge);
  Log().Pump();
  scaled_->Screen();
  EXPECT_LT(PeakMemoryKiB() - before, 512L * 1024);
}

}  // namespace
}  // namespace user_test
