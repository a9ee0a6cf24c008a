// The driver with a real program on USER: input reaches the window procedure, a message box
// is idle like a message loop, timers run on simulated time, and the screen shows the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "process/program_driver.h"
#include "win16.h"

namespace {

struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Received&) const = default;
};

constexpr UINT kAskCommand = 100;
constexpr UINT kTimerId = 1;

HWND mainWindow = 0;
std::vector<Received> received;
int boxAnswer = 0;
bool programReturned = false;

// Records just the three messages the tests count. Key-down and key-up messages fall through to
// DefWindowProc, so typing shows up in received as WM_CHAR alone.
LRESULT TESTWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_CHAR:
    case WM_TIMER:
      received.push_back({message, wParam, lParam});
      return 0;
    case WM_COMMAND:
      // MessageBox does not return until the box is answered, so boxAnswer stays 0 as long as the
      // box is open.
      if (wParam == kAskCommand) boxAnswer = MessageBox(window, "Save the class?", "Test", MB_YESNO);
      return 0;
    case WM_DESTROY:
      // The 5 travels as the wParam of WM_QUIT and becomes the exit code of TestProgram.
      PostQuitMessage(5);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

void CreateMainWindow(HINSTANCE instance, int show) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = TESTWNDPROC;
  windowClass.hInstance = instance;
  // The white background is what the screen test looks for inside the window.
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "DriverTest";
  RegisterClass(&windowClass);
  mainWindow = CreateWindow("DriverTest", "Driver test", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, 0, 0, instance,
                            nullptr);
  ShowWindow(mainWindow, show);
  UpdateWindow(mainWindow);
}

int TestProgram(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  CreateMainWindow(instance, show);
  MSG message;
  while (GetMessage(&message, 0, 0, 0)) {
    // Makes WM_CHAR out of the key messages; without it the typing test would receive no
    // characters.
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  // Reached only when the loop has ended and the function returns in the normal way, which is what
  // the tests of the driver's destructor check.
  programReturned = true;
  // GetMessage returned 0 for WM_QUIT, so message still holds that message and its exit code.
  return static_cast<int>(message.wParam);
}

// Runs as long as its window lives, whatever the quit message says.
int ProgramThatIgnoresQuit(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  CreateMainWindow(instance, show);
  MSG message;
  while (IsWindow(mainWindow)) {
    // A quit message makes GetMessage return 0, which merely skips the dispatch. The loop goes on
    // until something destroys the window.
    if (GetMessage(&message, 0, 0, 0)) DispatchMessage(&message);
  }
  programReturned = true;
  return 0;
}

// Asks once and ends, without a message loop of its own.
int ProgramThatOnlyAsks(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  CreateMainWindow(instance, show);
  // Returns without destroying the main window, so a window is left over when the program ends.
  return MessageBox(mainWindow, "Save the class?", "Test", MB_YESNO);
}

TEST(ProgramDriverWindows, ClicksAndTypingReachTheWindowInClientCoordinates) {
  host::ProgramDriver driver(TestProgram, "");
  driver.Click(mainWindow, 10, 20);
  driver.Type("a:");
  ASSERT_EQ(received.size(), 3u);
  // The click is given in client coordinates and arrives in them: x 10 in the low word, y 20 in
  // the high word, whatever the window's place on the screen.
  EXPECT_EQ(received[0], (Received{WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(10, 20)}));
  EXPECT_EQ(received[1].message, WM_CHAR);
  EXPECT_EQ(received[1].wParam, 'a');
  EXPECT_EQ(received[2].message, WM_CHAR);
  EXPECT_EQ(received[2].wParam, ':');
}

TEST(ProgramDriverWindows, AMessageBoxWaitsForTheTestLikeTheMessageLoop) {
  host::ProgramDriver driver(TestProgram, "");
  // Posted, not sent, so that the program's own loop dispatches it and the box opens inside the
  // program.
  PostMessage(mainWindow, WM_COMMAND, kAskCommand, 0);
  // Gives the program a turn to take the posted message without moving the clock.
  driver.RunFor(0);
  const HWND box = FindWindow("#32770", "Test");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(boxAnswer, 0);
  // The N key answers No. The procedure then returns from MessageBox and stores the answer before
  // the step ends.
  driver.Key('N');
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(boxAnswer, IDNO);
}

TEST(ProgramDriverWindows, TimersFireOnlyAsSimulatedTimePasses) {
  host::ProgramDriver driver(TestProgram, "");
  SetTimer(mainWindow, kTimerId, 100, nullptr);
  driver.Key('X');
  const auto timers = [] {
    return std::count_if(received.begin(), received.end(), [](const Received& r) { return r.message == WM_TIMER; });
  };
  EXPECT_EQ(timers(), 0);
  // With a 100 ms timer, 350 ms of simulated time pass the marks at 100, 200 and 300, hence three
  // messages.
  driver.RunFor(350);
  EXPECT_EQ(timers(), 3);
}

TEST(ProgramDriverWindows, TheScreenShowsTheWindowWhereItIs) {
  host::ProgramDriver driver(TestProgram, "");
  POINT inside{5, 5};
  ClientToScreen(mainWindow, &inside);
  // The window was created at 100,100 with a size of 300 by 200. The first point lies in its white
  // client area, while 50,50 lies outside it on the desktop.
  EXPECT_EQ(driver.Screen().At(inside.x, inside.y), 0xFFFFFFu);
  EXPECT_EQ(driver.Screen().At(50, 50), host::HeadlessBackend::kDesktopColor);
}

TEST(ProgramDriverWindows, ClosingTheHostWindowEndsTheProgramWithItsExitCode) {
  host::ProgramDriver driver(TestProgram, "");
  driver.CloseHostWindow(mainWindow);
  EXPECT_TRUE(driver.Finished());
  // Only WM_DESTROY posts a 5, so this code shows that closing destroyed the window and that the
  // loop ended on its quit message.
  EXPECT_EQ(driver.ExitCode(), 5);
}

TEST(ProgramDriverWindows, TheDriverEndsAProgramLeftInAMessageBox) {
  {
    // The driver goes away while two loops are nested, the box's inside the program's. Both have
    // to end before programReturned can be set.
    host::ProgramDriver driver(TestProgram, "");
    PostMessage(mainWindow, WM_COMMAND, kAskCommand, 0);
    driver.RunFor(0);
    ASSERT_NE(FindWindow("#32770", "Test"), nullptr);
  }
  EXPECT_TRUE(programReturned);
}

TEST(ProgramDriverWindows, AProgramThatOutlivesTheQuitMessageIsEndedThroughItsWindows) {
  { host::ProgramDriver driver(ProgramThatIgnoresQuit, ""); }
  EXPECT_TRUE(programReturned);
  EXPECT_FALSE(IsWindow(mainWindow));
}

TEST(ProgramDriverWindows, AProgramThatEndsLeavingItsWindowTakesItAlong) {
  { host::ProgramDriver driver(ProgramThatOnlyAsks, ""); }
  EXPECT_FALSE(IsWindow(mainWindow));
}

TEST(ProgramDriverWindows, AProgramThatEndsTakesItsClassesAlong) {
  { host::ProgramDriver driver(TestProgram, ""); }
  WNDCLASS found;
  // The class must be gone so that a later program in the same process can register the same name.
  EXPECT_FALSE(GetClassInfo(host::kProgramInstance, "DriverTest", &found));
  EXPECT_TRUE(GetClassInfo(0, "button", &found)) << "the platform's own classes stay";
}

TEST(ProgramDriverWindows, AProgramStartsAfreshAfterOneEndedInAMessageBox) {
  { host::ProgramDriver first(ProgramThatOnlyAsks, ""); }
  // TestProgram must get as far as its message loop: a quit left over from the first program would
  // end it at once.
  host::ProgramDriver second(TestProgram, "");
  EXPECT_FALSE(second.Finished());
}

}  // namespace
