/*
 * Exercises the global and local heap calls through their handles: allocation, lock counting,
 * resizing, freeing and the answers to bad handles. Free and reallocate report in opposite ways:
 * free gives null on success and the handle on refusal, reallocate gives the handle on success and
 * null on refusal. The forced allocation failures stay set from one call to the next, so the test
 * that sets them clears them before it ends.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "kernel/allocation_failures.h"
#include "kernel/kernel.h"

namespace {

TEST(GlobalMemory, MoveableBlockCountsLocksAndRefusesFreeWhileLocked) {
  // GHND asks for a moveable, zero-filled block, so the first and last bytes must read 0.
  const HGLOBAL block = GlobalAlloc(GHND, 100);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 100u);
  auto* first = static_cast<unsigned char*>(GlobalLock(block));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(first[99], 0);
  EXPECT_EQ(GlobalLock(block), first);
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);
  EXPECT_EQ(GlobalHandle(first), block);
  // Two locks are held here, so the free is refused and the handle stays good for the unlocks
  // below.
  EXPECT_EQ(GlobalFree(block), block);
  // The result says whether the block is still locked: 2 to 1 is true, 1 to 0 is false, and one
  // more unlock at 0 is false too.
  EXPECT_TRUE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, FixedBlockHasNoLockCountAndDdeShareShowsInFlags) {
  const HGLOBAL block = GlobalAlloc(GPTR | GMEM_DDESHARE, 16);
  ASSERT_NE(block, nullptr);
  EXPECT_NE(GlobalLock(block), nullptr);
  // The comparison is of the whole flag word, so it also proves that the lock above left the count
  // bits at 0.
  EXPECT_EQ(GlobalFlags(block), GMEM_DDESHARE);
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, StaleAndForeignHandlesFailCleanly) {
  const HGLOBAL global = GlobalAlloc(GHND, 8);
  const HLOCAL local = LocalAlloc(LHND, 8);
  ASSERT_EQ(GlobalFree(global), nullptr);
  // The live local handle is in the list because the global calls must refuse handles of the other
  // heap.
  for (const HANDLE stale : {global, HANDLE{0}, HANDLE{0xFFFF}, local}) {
    EXPECT_EQ(GlobalLock(stale), nullptr) << stale;
    EXPECT_EQ(GlobalSize(stale), 0u) << stale;
    EXPECT_EQ(GlobalFlags(stale), GMEM_INVALID_HANDLE) << stale;
    EXPECT_EQ(GlobalFree(stale), stale) << stale;
    EXPECT_EQ(GlobalReAlloc(stale, 16, GMEM_MOVEABLE), nullptr) << stale;
  }
  EXPECT_EQ(LocalLock(global), nullptr);
  // The local block survived being passed to GlobalFree and GlobalReAlloc in the loop.
  EXPECT_NE(LocalLock(local), nullptr);
}

TEST(GlobalMemory, ReallocationKeepsContentsAndZeroesGrowth) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  std::memcpy(GlobalLock(block), "abcd", 4);
  GlobalUnlock(block);
  ASSERT_EQ(GlobalReAlloc(block, 4096, GMEM_ZEROINIT), block);
  // The handle stays the same but the memory may have moved, so the pointer is fetched again.
  const auto* bytes = static_cast<const char*>(GlobalLock(block));
  EXPECT_EQ(std::memcmp(bytes, "abcd", 4), 0);
  EXPECT_EQ(bytes[4095], 0);
  EXPECT_EQ(GlobalSize(block), 4096u);
}

TEST(GlobalMemory, LockedBlockGrowsOnlyWhenTheCallerAllowsAMove) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  ASSERT_NE(GlobalLock(block), nullptr);
  // Without GMEM_MOVEABLE a locked block may not move, and the failed growth must leave its 4
  // bytes as they were.
  EXPECT_EQ(GlobalReAlloc(block, 1 << 20, 0), nullptr);
  EXPECT_EQ(GlobalSize(block), 4u);
  EXPECT_EQ(GlobalReAlloc(block, 1 << 20, GMEM_MOVEABLE), block);
  EXPECT_EQ(GlobalSize(block), 1u << 20);
}

TEST(GlobalMemory, ForcedFailures) {
  // Both heaps draw on one count: the global and the local call use up the two failures, and the
  // third call succeeds.
  kernel::FailNextAllocations(2);
  EXPECT_EQ(GlobalAlloc(GHND, 10), nullptr);
  EXPECT_EQ(LocalAlloc(LHND, 10), nullptr);
  EXPECT_NE(GlobalAlloc(GHND, 10), nullptr);

  // The limit is inclusive, so 2 bytes fail and 1 passes; a reallocation is judged by its new
  // size, here 100.
  kernel::FailAllocationsOfAtLeast(2);
  EXPECT_EQ(GlobalAlloc(GPTR, 61440), nullptr);
  EXPECT_EQ(GlobalAlloc(GPTR, 2), nullptr);
  EXPECT_NE(GlobalAlloc(GPTR, 1), nullptr);
  const HGLOBAL small = GlobalAlloc(GMEM_MOVEABLE, 1);
  EXPECT_EQ(GlobalReAlloc(small, 100, GMEM_MOVEABLE), nullptr);

  kernel::ClearAllocationFailures();
  EXPECT_NE(GlobalAlloc(GPTR, 61440), nullptr);
}

TEST(GlobalMemory, RefusesBlocksBeyondWhatATaskCouldHave) {
  // 0x01000000 bytes are 16 MiB.
  EXPECT_EQ(GlobalAlloc(GHND, 0x01000000), nullptr);
}

TEST(LocalMemory, HandlesLocksAndResize) {
  const HLOCAL block = LocalAlloc(LHND, 10);
  ASSERT_NE(block, nullptr);
  auto* bytes = static_cast<char*>(LocalLock(block));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(LocalHandle(bytes), block);
  EXPECT_EQ(LocalFlags(block) & LMEM_LOCKCOUNT, 1u);
  // One lock was held, so false means that the count reached 0, not that the call failed.
  EXPECT_FALSE(LocalUnlock(block));
  EXPECT_EQ(LocalReAlloc(block, 300, LMEM_MOVEABLE), block);
  EXPECT_EQ(LocalSize(block), 300u);
  EXPECT_EQ(LocalFree(block), nullptr);
  EXPECT_EQ(LocalSize(block), 0u);
}

}  // namespace
