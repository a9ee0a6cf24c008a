/*
 * Holds a plan of refusals in the kernel state and checks each request against it.
 */
#include "kernel/allocation_failures.h"

#include <optional>

#include "kernel/allocation_policy.h"
#include "kernel/kernel_state.h"

namespace kernel {
namespace {

struct FailurePlan {
  int failNext = 0;
  std::optional<DWORD> failFrom;
};

FailurePlan& Plan() { return Kernel().allocationFailures.Get<FailurePlan>(); }

}  // namespace

void FailNextAllocations(int count) { Plan().failNext = count; }
void FailAllocationsOfAtLeast(DWORD bytes) { Plan().failFrom = bytes; }
void ClearAllocationFailures() { Plan() = {}; }

bool AllocationRefused(DWORD bytes) {
  auto& plan = Plan();
  // The count goes before the size: with failNext 1 and failFrom 100, requests of 200, 50 and 100
  // are refused, allowed and refused.
  if (plan.failNext > 0) {
    --plan.failNext;
    return true;
  }
  return plan.failFrom && bytes >= *plan.failFrom;
}

}  // namespace kernel
