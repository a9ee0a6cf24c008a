// Timers: WM_TIMER is made, like WM_PAINT, when the queue has nothing else, for each timer whose
// time has come; a timer that fell behind fires once, not once for every period it missed.
#pragma once

#include <optional>

#include "user/user.h"

namespace user {

struct DueTimer {
  HWND window = 0;
  UINT id = 0;
  TIMERPROC callback = nullptr;
};

std::optional<DueTimer> TakeDueTimer(HWND filter, bool remove, DWORD now);
int MillisecondsToNextTimer(DWORD now);  // -1: no timer
void KillTimersOf(HWND window);
// Whether `callback` is the procedure of a live timer: a WM_TIMER posted by a program with any
// other lParam must not be called as one.
bool IsTimerCallback(HWND window, UINT id, TIMERPROC callback);

}  // namespace user
