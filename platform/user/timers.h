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

}  // namespace user
