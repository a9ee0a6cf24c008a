// Where the mouse cursor is, in screen coordinates: mouse input moves it, SetCursorPos sets it,
// and every message made records it.
#pragma once

#include "types.h"

namespace user {

POINT CursorPosition();
void SetCursorPosition(POINT screenPoint);

}  // namespace user
