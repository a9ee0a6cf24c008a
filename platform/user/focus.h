// Focus, activation and capture. One active top-level window; the focus is it or one of its
// descendants; the capture takes all mouse input until released.
#pragma once

#include "types.h"

namespace user {

// Makes `topLevel` the active window; `how` is WA_ACTIVE or WA_CLICKACTIVE.
void Activate(HWND topLevel, UINT how);
// Called before `window` is hidden or destroyed: the active window, the focus and the capture
// move away from it and its descendants.
void MoveAwayFrom(HWND window);
// The visible, enabled window that `owner` owns (its modal box), or 0: a disabled owner hands
// the activation on to it.
HWND EnabledPopupOf(HWND owner);

}  // namespace user
