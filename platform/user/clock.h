// USER's clock: milliseconds since the backend started, the time of messages, timers and the
// caret's blinking.
#pragma once

#include "types.h"

namespace user {

DWORD Now();

}  // namespace user
