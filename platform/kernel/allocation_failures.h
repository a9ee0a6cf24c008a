// Test hook: make global and local allocations fail, to show how programs cope with memory
// running short. Reallocations that grow a block count as allocations of their new size.
#pragma once

#include "types.h"

namespace kernel {

// The next `count` allocations fail, whatever their size.
void FailNextAllocations(int count);
// Every allocation of at least `bytes` bytes fails until cleared.
void FailAllocationsOfAtLeast(DWORD bytes);
void ClearAllocationFailures();

}  // namespace kernel
