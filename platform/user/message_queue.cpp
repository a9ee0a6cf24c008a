// Retrieval order when a program asks for a message: posted messages (input included, since
// host events are turned into posted messages as they are taken from the backend), then the
// quit request, then WM_PAINT for a window with something to paint, then due timers. Only
// when none of these is there does the program wait for the backend; that is when the pixels
// painted meanwhile are presented (one Present per changed top-level window).
#include "user/message_queue.h"

#include <algorithm>
#include <deque>

#include "user/caret.h"
#include "user/clock.h"
#include "user/cursor_position.h"
#include "user/host_input.h"
#include "user/painting.h"
#include "user/presenter.h"
#include "user/timers.h"
#include "user/user_init.h"
#include "user/user_state.h"
#include "user/window.h"

namespace user {
namespace {

struct Queue {
  std::deque<QueuedMessage> posted;
  int dispatchDepth = 0;
  bool quitPending = false;
  int quitCode = 0;
  MSG lastRetrieved;
  bool lastWasTypedKey = false;
  std::string lastKeyText;
};

Queue& TheQueue() { return User().queue.Get<Queue>(); }

bool InRange(UINT message, UINT first, UINT last) {
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool SameMessage(const MSG& a, const MSG& b) {
  return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam &&
         a.time == b.time;
}

void Retrieved(const MSG& msg, const QueuedMessage* queued) {
  Queue& queue = TheQueue();
  queue.lastRetrieved = msg;
  queue.lastWasTypedKey = queued != nullptr && queued->input.has_value();
  queue.lastKeyText = queued != nullptr ? queued->keyText : std::string{};
}

bool TakePosted(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
  auto& posted = TheQueue().posted;
  for (auto it = posted.begin(); it != posted.end(); ++it) {
    if ((filter != 0 && it->msg.hwnd != filter) || !InRange(it->msg.message, first, last)) continue;
    *out = it->msg;
    if (!remove) {
      Retrieved(it->msg, nullptr);
      return true;
    }
    QueuedMessage taken = std::move(*it);
    posted.erase(it);
    if (taken.input) SynchronousKeys().Apply(*taken.input);
    Retrieved(taken.msg, &taken);
    return true;
  }
  return false;
}

bool SomethingToRetrieve() {
  const DWORD now = Now();
  return !TheQueue().posted.empty() || TheQueue().quitPending || FindWindowToPaint(0) != 0 ||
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

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return MSG{window, message, wParam, lParam, Now(), CursorPosition()};
}

void Post(QueuedMessage message) { TheQueue().posted.push_back(std::move(message)); }

void PostBeforeInput(QueuedMessage message) {
  auto& posted = TheQueue().posted;
  const auto firstInput =
      std::find_if(posted.begin(), posted.end(), [](const QueuedMessage& queued) { return queued.input.has_value(); });
  posted.insert(firstInput, std::move(message));
}

void DropMessagesFor(HWND window) {
  std::erase_if(TheQueue().posted, [window](const QueuedMessage& queued) { return queued.msg.hwnd == window; });
}

int DispatchDepth() { return TheQueue().dispatchDepth; }

const std::string* TypedTextOf(const MSG& msg) {
  const Queue& queue = TheQueue();
  if (!queue.lastWasTypedKey || !SameMessage(msg, queue.lastRetrieved)) return nullptr;
  return &queue.lastKeyText;
}

}  // namespace user

using namespace user;

BOOL PeekMessage(MSG* message, HWND window, UINT firstMessage, UINT lastMessage, UINT removeFlags) {
  EnsureInitialised();
  if (message == nullptr) return FALSE;
  const bool remove = (removeFlags & PM_REMOVE) != 0;
  do {
    if (TakePosted(message, window, firstMessage, lastMessage, remove)) return TRUE;
  } while (PumpHostEvents(0));
  Queue& queue = TheQueue();
  if (queue.quitPending && InRange(WM_QUIT, firstMessage, lastMessage)) {
    *message = MakeMessage(0, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0);
    if (remove) queue.quitPending = false;
    Retrieved(*message, nullptr);
    return TRUE;
  }
  if (InRange(WM_PAINT, firstMessage, lastMessage)) {
    // WM_PAINT stays until the window is validated, whatever the remove flag says.
    if (const HWND toPaint = FindWindowToPaint(window); toPaint != 0) {
      *message = MakeMessage(toPaint, WM_PAINT, 0, 0);
      Retrieved(*message, nullptr);
      return TRUE;
    }
  }
  if (InRange(WM_TIMER, firstMessage, lastMessage)) {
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

void PostQuitMessage(int exitCode) {
  TheQueue().quitPending = true;
  TheQueue().quitCode = exitCode;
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
  ++TheQueue().dispatchDepth;
  const LRESULT result = Dispatch(message);
  --TheQueue().dispatchDepth;
  return result;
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

DWORD GetMessagePos() {
  const POINT pt = TheQueue().lastRetrieved.pt;
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
}

LONG GetMessageTime() { return static_cast<LONG>(TheQueue().lastRetrieved.time); }

// One program, one task: nothing is ever sent from another task.
BOOL InSendMessage() { return FALSE; }
