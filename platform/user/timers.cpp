/*
 * Holds the running timers in one list in the shared user state and answers which of them is due
 * and how long until the next. Nothing here sends messages: the caller takes a due timer and
 * delivers it. A timer is identified by window and id together, and repeats until it is killed or
 * its window's timers are removed.
 */
#include "user/timers.h"

#include <algorithm>
#include <vector>

#include "user/clock.h"
#include "user/user_state.h"
#include "user/window.h"

namespace user {
namespace {

struct Timer {
  HWND window = 0;
  UINT id = 0;
  UINT elapse = 0;
  TIMERPROC callback = nullptr;
  // The clock value at which it next fires; it may have wrapped past zero.
  DWORD due = 0;
};

// Ids handed out to timers made without a window.
constexpr UINT kFirstFreeId = 0x100;

struct Timers {
  std::vector<Timer> timers;
  UINT nextFreeId = kFirstFreeId;
};

Timers& All() { return User().timers.Get<Timers>(); }

// Time comparisons that survive the 49-day wrap of the millisecond counter.
bool Reached(DWORD now, DWORD due) { return static_cast<std::int32_t>(now - due) >= 0; }

}  // namespace

std::optional<DueTimer> TakeDueTimer(HWND filter, bool remove, DWORD now) {
  for (Timer& timer : All().timers) {
    if (filter != 0 && timer.window != filter) continue;
    if (!Reached(now, timer.due)) continue;
    // Counts from now, not from the old due time. With due 1000, period 100 and now 1350, the next
    // is 1450, so missed periods are dropped. Without `remove` the timer stays due.
    if (remove) timer.due = now + timer.elapse;
    return DueTimer{timer.window, timer.id, timer.callback};
  }
  return std::nullopt;
}

int MillisecondsToNextTimer(DWORD now) {
  int soonest = -1;
  for (const Timer& timer : All().timers) {
    // Overdue timers must be caught first, because the unsigned subtraction would turn them into a
    // huge wait.
    const int wait = Reached(now, timer.due) ? 0 : static_cast<int>(timer.due - now);
    if (soonest < 0 || wait < soonest) soonest = wait;
  }
  return soonest;
}

void KillTimersOf(HWND window) {
  std::erase_if(All().timers, [window](const Timer& timer) { return timer.window == window; });
}

bool IsTimerCallback(HWND window, UINT id, TIMERPROC callback) {
  return std::any_of(All().timers.begin(), All().timers.end(), [&](const Timer& timer) {
    return timer.window == window && timer.id == id && timer.callback == callback;
  });
}

}  // namespace user

using namespace user;

UINT SetTimer(HWND window, UINT id, UINT elapseMs, TIMERPROC callback) {
  if (window != 0 && Find(window) == nullptr) return 0;
  // Windows never fires a timer more often than its clock ticks; a zero period would spin.
  const UINT elapse = std::max<UINT>(elapseMs, 1);
  auto& timers = All().timers;
  // Without a window the caller's id is ignored and a fresh one is returned; KillTimer needs that
  // id, with window 0.
  if (window == 0) id = All().nextFreeId++;
  const auto existing = std::find_if(timers.begin(), timers.end(),
                                     [&](const Timer& timer) { return timer.window == window && timer.id == id; });
  // Setting an existing timer again replaces its period and callback and restarts its wait.
  const Timer timer{window, id, elapse, callback, Now() + elapse};
  if (existing != timers.end()) {
    *existing = timer;
  } else {
    timers.push_back(timer);
  }
  return window == 0 ? id : (id == 0 ? 1 : id);
}

BOOL KillTimer(HWND window, UINT id) {
  const auto removed = std::erase_if(
      All().timers, [&](const Timer& timer) { return timer.window == window && timer.id == id; });
  return removed > 0 ? TRUE : FALSE;
}
