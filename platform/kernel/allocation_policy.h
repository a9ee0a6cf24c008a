// Whether the memory manager must refuse an allocation (the test hook's plan).
#pragma once

#include "types.h"

namespace kernel {

// Consumes one planned failure when it answers true.
bool AllocationRefused(DWORD bytes);

}  // namespace kernel
