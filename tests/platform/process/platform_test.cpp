// The platform ended and made again: nothing of the first life is found in the second, and the
// second works as the first did.
#include "process/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "backend/headless_backend.h"
#include "gdi/text_trace.h"
#include "kernel/drives.h"
#include "platform/kernel/temporary_drives.h"
#include "win16.h"

namespace {

constexpr HINSTANCE kInstance{1};
constexpr char kClassName[] = "LifeClass";
constexpr char kPainted[] = "painted";
constexpr RECT kFilled{10, 10, 60, 40};

// Counts calls of the first life's windowless timer procedure. The second life expects it to stay
// at 0.
int windowlessTimerCalls = 0;

void CountWindowlessTimer(HWND, UINT, UINT, DWORD) { ++windowlessTimerCalls; }

// Each paint leaves two traces that the tests look for: black pixels in kFilled and one drawn text
// equal to kPainted. Other messages, background erasing among them, go to DefWindowProc.
LRESULT PaintingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  FillRect(dc, &kFilled, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The length leaves out the terminating zero: sizeof is 8, so 7 characters are drawn.
  TextOut(dc, 100, 10, kPainted, sizeof kPainted - 1);
  EndPaint(window, &paint);
  return 0;
}

// Until the queue is empty; the wait that ends it presents what was painted.
void Pump() {
  MSG message;
  while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&message);
}

// Used in both lives with the same class name. UpdateWindow paints at once, and Pump then empties
// the queue, so the caller finds the window painted and no messages waiting.
HWND MakeShownWindow() {
  WNDCLASS windowClass{};
  windowClass.lpfnWndProc = PaintingProcedure;
  windowClass.hInstance = kInstance;
  windowClass.lpszClassName = kClassName;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // Registering a name twice fails with 0, so in the second life this also shows that the first
  // life's class is gone.
  EXPECT_NE(RegisterClass(&windowClass), 0);
  const HWND window = CreateWindow(kClassName, "life", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr, nullptr, kInstance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  Pump();
  return window;
}

BOOL CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  // TRUE keeps the enumeration going; FALSE would stop it after one window.
  return TRUE;
}

int TopLevelWindowCount() {
  int count = 0;
  EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// What the first life leaves behind, by the handles and names that named it.
struct FirstLife {
  HWND window;
  HDC dc;
  HGLOBAL global;
  HLOCAL local;
  ATOM globalAtom = 0;
  ATOM localAtom = 0;
  HFILE file = HFILE_ERROR;
  UINT windowlessTimer = 0;
  HBRUSH brush;
  HMENU menu;
};

class PlatformLives : public TemporaryDrives {
 protected:
  // The platform is a local, so it ends when this returns, with everything made here still open.
  // The handles returned are therefore stale on purpose, and a test must create its own platform
  // before it uses them.
  FirstLife LiveFirstLife() {
    host::Platform platform;
    FirstLife left;
    kernel::MapDrive('D', OnD(""));
    left.window = MakeShownWindow();
    left.dc = GetDC(left.window);
    left.global = GlobalAlloc(GHND, 64);
    // Never unlocked, so the platform ends while the block is still in use.
    GlobalLock(left.global);
    left.local = LocalAlloc(LHND, 16);
    left.globalAtom = GlobalAddAtom("FirstLife");
    left.localAtom = AddAtom("FirstLife");
    // Left open for the same reason; the drive must be mapped before this path can be created.
    left.file = _lcreat("D:\\LEFT.TXT", 0);
    SetTimer(left.window, 1, 100, nullptr);
    // Without a window the timer id passed in is ignored and the one returned names the timer, so
    // it has to be kept for KillTimer. The timer above is known by its window and the id 1.
    left.windowlessTimer = SetTimer(nullptr, 0, 100, CountWindowlessTimer);
    left.brush = CreateSolidBrush(RGB(1, 2, 3));
    left.menu = CreateMenu();
    SetFocus(left.window);
    SetCapture(left.window);
    CreateCaret(left.window, 0, 2, 12);
    OpenClipboard(left.window);
    // Emptying the open clipboard makes the window its owner, which must happen before data is
    // set.
    EmptyClipboard();
    SetClipboardData(CF_TEXT, GlobalAlloc(GHND, 8));
    CloseClipboard();
    gdi::EnableTextTrace(true);
    // The window was painted before tracing was on, so it is made to paint again to put text into
    // the trace.
    InvalidateRect(left.window, nullptr, TRUE);
    UpdateWindow(left.window);
    // Nothing pumps after this, so the message is still queued when the platform ends; the second
    // life's PeekMessage must not see it.
    PostMessage(left.window, WM_USER, 1, 2);

    // Everything above took: the checks of the second life cannot pass for want of it.
    EXPECT_NE(left.window, nullptr);
    EXPECT_NE(GetPixel(left.dc, 0, 0), CLR_INVALID);
    EXPECT_NE(left.global, nullptr);
    EXPECT_NE(left.local, nullptr);
    EXPECT_NE(left.globalAtom, 0);
    EXPECT_NE(left.localAtom, 0);
    EXPECT_NE(left.file, HFILE_ERROR);
    EXPECT_NE(left.windowlessTimer, 0);
    EXPECT_NE(left.brush, nullptr);
    EXPECT_TRUE(IsMenu(left.menu));
    EXPECT_EQ(GetCapture(), left.window);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(gdi::TextTrace().empty());
    return left;
  }
};

TEST_F(PlatformLives, TheSecondFindsNothingOfTheFirst) {
  const FirstLife left = LiveFirstLife();
  auto backend = std::make_unique<host::HeadlessBackend>();
  host::Platform second(std::move(backend));

  EXPECT_FALSE(IsWindow(left.window));
  EXPECT_EQ(TopLevelWindowCount(), 0);
  WNDCLASS windowClass;
  EXPECT_FALSE(GetClassInfo(kInstance, kClassName, &windowClass));
  EXPECT_EQ(FindWindow(kClassName, nullptr), nullptr);
  // CLR_INVALID is the answer for a device context that does not exist; the first life checked
  // that the same call gave a colour.
  EXPECT_EQ(GetPixel(left.dc, 0, 0), CLR_INVALID);
  EXPECT_EQ(GlobalSize(left.global), 0u);
  EXPECT_EQ(GlobalFlags(left.global), GMEM_INVALID_HANDLE);
  EXPECT_EQ(LocalSize(left.local), 0u);
  EXPECT_EQ(GlobalFindAtom("FirstLife"), 0);
  EXPECT_EQ(FindAtom("FirstLife"), 0);
  char name[16];
  EXPECT_EQ(GlobalGetAtomName(left.globalAtom, name, sizeof name), 0u);
  // Closing a handle that is not open fails, so a file still open from the first life would show
  // here as a 0.
  EXPECT_EQ(_lclose(left.file), HFILE_ERROR);
  EXPECT_FALSE(kernel::DriveHostDirectory('D').has_value());
  EXPECT_FALSE(KillTimer(left.window, 1));
  EXPECT_FALSE(KillTimer(nullptr, left.windowlessTimer));
  LOGBRUSH brush;
  EXPECT_EQ(GetObject(left.brush, sizeof brush, &brush), 0);
  EXPECT_FALSE(IsMenu(left.menu));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  EXPECT_TRUE(gdi::TextTrace().empty());
  MSG message;
  EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(windowlessTimerCalls, 0);
}

TEST_F(PlatformLives, TheSecondWorksAsTheFirstDid) {
  LiveFirstLife();
  auto backend = std::make_unique<host::HeadlessBackend>();
  // Taken before the move, which leaves the pointer empty. The object itself stays where it is, so
  // the reference can read the screen while the platform lives.
  const host::HeadlessBackend& screen = *backend;
  host::Platform second(std::move(backend));
  // Switched on before the window is made, so that its first paint is recorded.
  gdi::EnableTextTrace(true);

  const HWND window = MakeShownWindow();
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(TopLevelWindowCount(), 1);
  EXPECT_EQ(GetActiveWindow(), window);

  const auto& drawn = gdi::TextTrace();
  // Exactly one: UpdateWindow paints the window, and the pump after it must not paint it again.
  EXPECT_EQ(std::ranges::count(drawn, std::string(kPainted), &gdi::DrawnText::text), 1);
  // Client point (10, 10) is the first pixel FillRect covers, as left and top edges belong to the
  // rectangle. Client point (9, 10), one to the left, must still show the white background.
  POINT corner{kFilled.left, kFilled.top};
  ClientToScreen(window, &corner);
  EXPECT_EQ(screen.Screen().At(corner.x, corner.y), host::PixelFromColor(RGB(0, 0, 0)));
  EXPECT_EQ(screen.Screen().At(corner.x - 1, corner.y), host::PixelFromColor(RGB(255, 255, 255)));

  EXPECT_NE(SetTimer(window, 1, 100, nullptr), 0);
  EXPECT_TRUE(KillTimer(window, 1));
  const HGLOBAL block = GlobalAlloc(GHND, 64);
  EXPECT_EQ(GlobalSize(block), 64u);
  const ATOM atom = GlobalAddAtom("SecondLife");
  // Atom names are compared without regard to case, so the upper-case spelling finds the same
  // atom.
  EXPECT_EQ(GlobalFindAtom("SECONDLIFE"), atom);
  kernel::MapDrive('D', OnD(""));
  const HFILE file = _lcreat("D:\\SECOND.TXT", 0);
  ASSERT_NE(file, HFILE_ERROR);
  EXPECT_EQ(_lwrite(file, "two", 3), 3u);
  EXPECT_EQ(_lclose(file), 0);
  EXPECT_EQ(ReadHostFile(OnD("SECOND.TXT")), "two");
  EXPECT_TRUE(DestroyWindow(window));
  EXPECT_EQ(TopLevelWindowCount(), 0);
}

}  // namespace
