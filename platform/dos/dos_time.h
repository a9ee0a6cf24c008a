// DOS packed dates and times (local time, two-second steps, 1980 to 2107).
#pragma once

#include <ctime>

#include "types.h"

namespace dos {

struct PackedDateTime {
  WORD date = 0;  // bits 15-9 year - 1980, 8-5 month, 4-0 day
  WORD time = 0;  // bits 15-11 hours, 10-5 minutes, 4-0 seconds / 2
};

// Moments outside what DOS can write are held to its first or last one.
PackedDateTime PackDateTime(std::time_t moment);
std::time_t UnpackDateTime(PackedDateTime packed);

}  // namespace dos
