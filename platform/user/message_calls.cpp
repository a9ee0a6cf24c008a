// Retrieval order when a program asks for a message: posted messages (input included, since
// host events are turned into posted messages as they are taken from the backend), then the
// quit request, then WM_PAINT for a window with something to paint, then due timers. Only
// when none of these is there does the program wait for the backend; that is when the pixels
// painted meanwhile are presented (one Present per changed top-level window).
#include <optional>
#include <vector>

#include "user/caret.h"
#include "user/clock.h"
#include "user/host_input.h"
#include "user/message_queue.h"
#include "user/painting.h"
#include "user/presenter.h"
#include "user/timers.h"
#include "user/user_init.h"
#include "user/window.h"

using namespace user;

namespace {

bool SomethingToRetrieve() {
  const DWORD now = Now();
  return HasPosted() || PendingQuit(false) || FindWindowToPaint(0) != 0 ||
         MillisecondsToNextTimer(now) == 0;
}

// Waits for the backend until an event comes or the next timer or caret blink is due.
void WaitForInput() {
  PresentPending();
  const DWORD now = Now();
  int timeout = MillisecondsToNextTimer(now);
  const int blink = MillisecondsToNextBlink(now);
  if (blink >= 0 && (timeout < 0 || blink < timeout)) timeout = blink;
  PumpHostEvents(timeout);
}

}  // namespace

BOOL PeekMessage(MSG* message, HWND window, UINT firstMessage, UINT lastMessage, UINT removeFlags) {
  EnsureInitialised();
  if (message == nullptr) return FALSE;
  const bool remove = (removeFlags & PM_REMOVE) != 0;
  do {
    if (TakePosted(message, window, firstMessage, lastMessage, remove)) return TRUE;
  } while (PumpHostEvents(0));
  if (InMessageRange(WM_QUIT, firstMessage, lastMessage)) {
    if (const std::optional<int> exitCode = PendingQuit(remove)) {
      *message = MakeMessage(0, WM_QUIT, static_cast<WPARAM>(*exitCode), 0);
      Retrieved(*message, nullptr);
      return TRUE;
    }
  }
  if (InMessageRange(WM_PAINT, firstMessage, lastMessage)) {
    // WM_PAINT stays until the window is validated, whatever the remove flag says.
    if (const HWND toPaint = FindWindowToPaint(window); toPaint != 0) {
      *message = MakeMessage(toPaint, WM_PAINT, 0, 0);
      Retrieved(*message, nullptr);
      return TRUE;
    }
  }
  if (InMessageRange(WM_TIMER, firstMessage, lastMessage)) {
    if (const auto timer = TakeDueTimer(window, remove, Now())) {
      *message = MakeMessage(timer->window, WM_TIMER, timer->id, reinterpret_cast<LPARAM>(timer->callback));
      Retrieved(*message, nullptr);
      return TRUE;
    }
  }
  BlinkCaretIfDue(Now());
  PresentPending();
  return FALSE;
}

BOOL GetMessage(MSG* message, HWND window, UINT firstMessage, UINT lastMessage) {
  if (message == nullptr) return FALSE;
  while (!PeekMessage(message, window, firstMessage, lastMessage, PM_REMOVE)) WaitForInput();
  return message->message != WM_QUIT;
}

void WaitMessage() {
  EnsureInitialised();
  while (!SomethingToRetrieve()) {
    WaitForInput();
    BlinkCaretIfDue(Now());
  }
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  EnsureInitialised();
  if (window == HWND_BROADCAST) {
    for (HWND topLevel : Desktop().children) Post(QueuedMessage{MakeMessage(topLevel, message, wParam, lParam)});
    return TRUE;
  }
  // A message for no window is the program's own; DispatchMessage ignores it.
  if (window != 0 && Find(window) == nullptr) return FALSE;
  Post(QueuedMessage{MakeMessage(window, message, wParam, lParam)});
  return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window == HWND_BROADCAST) {
    const std::vector<HWND> topLevels = Desktop().children;
    for (HWND topLevel : topLevels) Send(topLevel, message, wParam, lParam);
    return 0;
  }
  return Send(window, message, wParam, lParam);
}

namespace {

LRESULT Dispatch(const MSG* message);

}  // namespace

LRESULT DispatchMessage(const MSG* message) {
  if (message == nullptr) return 0;
  const DispatchInProgress dispatching;
  return Dispatch(message);
}

namespace {

LRESULT Dispatch(const MSG* message) {
  if (message->message == WM_TIMER && message->lParam != 0) {
    const auto callback = reinterpret_cast<TIMERPROC>(message->lParam);
    if (IsTimerCallback(message->hwnd, message->wParam, callback)) {
      callback(message->hwnd, WM_TIMER, message->wParam, GetTickCount());
    }
    return 0;
  }
  Window* window = Find(message->hwnd);
  if (window == nullptr) return 0;
  if (message->message != WM_PAINT) return Send(message->hwnd, message->message, message->wParam, message->lParam);
  const unsigned paintsBefore = window->beginPaintCount;
  const LRESULT result = Send(message->hwnd, WM_PAINT, message->wParam, message->lParam);
  // A procedure that answers WM_PAINT without BeginPaint would be asked again for ever.
  window = Find(message->hwnd);
  if (window != nullptr && window->beginPaintCount == paintsBefore) DiscardPaint(*window);
  return result;
}

}  // namespace

