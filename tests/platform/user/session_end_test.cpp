/*
 * Queues the host's quit event and checks how it turns into WM_QUERYENDSESSION, WM_ENDSESSION and
 * WM_QUIT. Outside a nested loop the windows are asked, the one shown last first, and then told
 * the outcome; inside a nested message loop the quit arrives without a question.
 */
#include "user_fixture.h"

namespace user_test {
namespace {

class SessionEndTest : public UserTest {
 protected:
  void EndSession() {
    host::Event quit;
    quit.kind = host::EventKind::Quit;
    Backend().QueueEvent(quit);
  }
  // Looks without removing, and runs before the log is read so that a message call can take the
  // queued event first.
  bool QuitPosted() {
    MSG msg;
    return PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
  }
};

TEST_F(SessionEndTest, EveryWindowIsAskedAndTheProgramEndsWhenAllAgree) {
  MakeShownTopLevel("a", WS_POPUP);
  MakeShownTopLevel("b", WS_POPUP);
  EndSession();
  EXPECT_TRUE(QuitPosted());
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_QUERYENDSESSION, WM_ENDSESSION}),
                         {{"b", WM_QUERYENDSESSION},
                          {"a", WM_QUERYENDSESSION},
                          {"b", WM_ENDSESSION, kSent, TRUE},
                          {"a", WM_ENDSESSION, kSent, TRUE}}));
}

TEST_F(SessionEndTest, OneRefusalKeepsTheProgramRunning) {
  MakeShownTopLevel("main", WS_POPUP);
  Answer(WM_QUERYENDSESSION, FALSE);
  EndSession();
  EXPECT_FALSE(QuitPosted());
  EXPECT_TRUE(SequenceIs(Log().Messages({WM_QUERYENDSESSION, WM_ENDSESSION}),
                         {{"main", WM_QUERYENDSESSION}, {"main", WM_ENDSESSION, kSent, FALSE}}));
}

LRESULT WaitInsideAMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A modal loop of its own, as a message box runs while the program handles a message.
  if (message == WM_USER) {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
    // The nested GetMessage has used up the WM_QUIT, so it is posted again with its exit code for
    // the loop outside.
    PostQuitMessage(static_cast<int>(msg.wParam));
    return 1;
  }
  return RecordingProc(window, message, wParam, lParam);
}

TEST_F(SessionEndTest, SessionEndDuringANestedLoopEndsItWithoutAsking) {
  const HWND main = MakeShownTopLevel("main", WS_POPUP);
  SetWindowLong(main, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(WaitInsideAMessage));
  // Must be queued before the quit: the outer GetMessage has to return WM_USER, and its dispatch
  // returns once the nested loop has ended.
  PostMessage(main, WM_USER, 0, 0);
  EndSession();
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  DispatchMessage(&msg);
  EXPECT_TRUE(QuitPosted());
  EXPECT_TRUE(Log().Messages({WM_QUERYENDSESSION}).empty());
}

}  // namespace
}  // namespace user_test
