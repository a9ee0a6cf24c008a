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
// The window that keeps the disabled top-level window `window` from the user, and that takes
// the activation in its place: the visible, enabled window it owns (its modal dialog), else the
// active window when that is visible and enabled (a system-modal box owned by no one); 0 when
// there is none.
HWND ModalWindowOver(HWND window);

}  // namespace user
