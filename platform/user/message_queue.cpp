// The program's one message queue: what is posted, the quit request, and what was retrieved
// last. The calls that retrieve and dispatch are in message_calls.cpp.
#include "user/message_queue.h"

#include <algorithm>
#include <deque>

#include "user/clock.h"
#include "user/cursor_position.h"
#include "user/user_state.h"

namespace user {
namespace {

struct Queue {
  std::deque<QueuedMessage> posted;
  int dispatchDepth = 0;
  // The quit request is a flag and not an entry in `posted`, so it can't overtake messages posted
  // before or after it.
  bool quitPending = false;
  int quitCode = 0;
  MSG lastRetrieved;
  // True for whatever carried an input change when it was taken, mouse messages included, not just
  // for keys.
  bool lastWasTypedKey = false;
  std::string lastKeyText;
};

Queue& TheQueue() { return User().queue.Get<Queue>(); }

// The cursor point is left out of the comparison.
bool SameMessage(const MSG& a, const MSG& b) {
  return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam &&
         a.time == b.time;
}

}  // namespace

// Both ends are included. Only the pair 0, 0 means no filter: 0x0100 with 0 matches nothing.
bool InMessageRange(UINT message, UINT first, UINT last) {
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

// `queued` is null for messages made on the spot and for those only peeked at, which also forgets
// the text of the key before.
void Retrieved(const MSG& msg, const QueuedMessage* queued) {
  Queue& queue = TheQueue();
  queue.lastRetrieved = msg;
  queue.lastWasTypedKey = queued != nullptr && queued->input.has_value();
  queue.lastKeyText = queued != nullptr ? queued->keyText : std::string{};
}

// Skipped messages keep their place. A filter takes exact handles only, so messages for child
// windows or for no window stay queued.
bool TakePosted(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
  auto& posted = TheQueue().posted;
  for (auto it = posted.begin(); it != posted.end(); ++it) {
    if ((filter != 0 && it->msg.hwnd != filter) || !InMessageRange(it->msg.message, first, last)) continue;
    *out = it->msg;
    if (!remove) {
      Retrieved(it->msg, nullptr);
      return true;
    }
    // Moved out before the erase, which ends the life of the element `it` points to.
    QueuedMessage taken = std::move(*it);
    posted.erase(it);
    // The synchronous key state advances only as input is removed, so it agrees with the messages
    // the program has seen and not with keys still waiting. A peek leaves it alone.
    if (taken.input) SynchronousKeys().Apply(*taken.input);
    Retrieved(taken.msg, &taken);
    return true;
  }
  return false;
}

bool HasPosted() { return !TheQueue().posted.empty(); }

std::optional<int> PendingQuit(bool take) {
  Queue& queue = TheQueue();
  if (!queue.quitPending) return std::nullopt;
  if (take) queue.quitPending = false;
  return queue.quitCode;
}

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return MSG{window, message, wParam, lParam, Now(), CursorPosition()};
}

void Post(QueuedMessage message) { TheQueue().posted.push_back(std::move(message)); }

// Messages inserted in turn keep their order, as they carry no input themselves: with a key-up
// waiting, A and then B give A, B, key-up. With no input queued the message goes to the end.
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

DispatchInProgress::DispatchInProgress() { ++TheQueue().dispatchDepth; }

DispatchInProgress::~DispatchInProgress() { --TheQueue().dispatchDepth; }

// Null unless `msg` was removed from the queue with its input. The text may be empty, and the
// pointer leads into the queue's own string, which the next Retrieved overwrites.
const std::string* TypedTextOf(const MSG& msg) {
  const Queue& queue = TheQueue();
  if (!queue.lastWasTypedKey || !SameMessage(msg, queue.lastRetrieved)) return nullptr;
  return &queue.lastKeyText;
}

}  // namespace user

using namespace user;

// A second call before the request is taken replaces the exit code.
void PostQuitMessage(int exitCode) {
  TheQueue().quitPending = true;
  TheQueue().quitCode = exitCode;
}

// x goes in the low word and y in the high one: (100, 50) gives 0x00320064. Negative coordinates
// survive only if the caller reads the words as signed.
DWORD GetMessagePos() {
  const POINT pt = TheQueue().lastRetrieved.pt;
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
}

LONG GetMessageTime() { return static_cast<LONG>(TheQueue().lastRetrieved.time); }

// One program, one task: nothing is ever sent from another task.
BOOL InSendMessage() { return FALSE; }
