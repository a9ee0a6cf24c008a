// Global and local memory share one handle table; each block knows which heap it came from,
// so a local handle given to a global call (or the reverse) is refused like any foreign one.
#include "kernel/memory.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "kernel/allocation_policy.h"
#include "kernel/handle_table.h"
#include "kernel/kernel_state.h"

namespace kernel {
namespace {

enum class Heap { Global, Local };

// The largest global block a 16-bit task could get in enhanced mode.
constexpr DWORD kLargestGlobalBlock = 0x00FF0000;
constexpr UINT kLockCountLimit = GMEM_LOCKCOUNT;

struct Block {
  Heap heap = Heap::Global;
  UINT flags = 0;
  DWORD size = 0;
  DWORD capacity = 0;
  // Fresh memory is always zeroed, with or without ZEROINIT, so that runs are repeatable.
  std::unique_ptr<std::byte[]> data;
  UINT lockCount = 0;

  bool moveable() const { return (flags & GMEM_MOVEABLE) != 0; }
};

HandleTable<Block>& Blocks() { return Kernel().memory.Get<HandleTable<Block>>(); }

Block* FindBlock(HANDLE handle, Heap heap) {
  Block* block = Blocks().Find(handle);
  return block && block->heap == heap ? block : nullptr;
}

std::unique_ptr<std::byte[]> Storage(DWORD bytes) {
  // One byte at least, so that every block has an address of its own for GlobalHandle.
  return std::unique_ptr<std::byte[]>(new (std::nothrow) std::byte[std::max<DWORD>(bytes, 1)]());
}

HANDLE Allocate(Heap heap, UINT flags, DWORD bytes) {
  if (AllocationRefused(bytes)) return 0;
  if (heap == Heap::Global && bytes > kLargestGlobalBlock) return 0;
  Block block{heap, flags, bytes, bytes, Storage(bytes), 0};
  if (!block.data) return 0;
  return Blocks().Add(std::move(block)).value_or(nullptr);
}

HANDLE Reallocate(Heap heap, HANDLE handle, DWORD bytes, UINT flags) {
  Block* block = FindBlock(handle, heap);
  if (!block) return 0;
  if (flags & GMEM_MODIFY) {
    block->flags = (block->flags & ~GMEM_DISCARDABLE) | (flags & GMEM_DISCARDABLE);
    if (flags & GMEM_MOVEABLE) block->flags |= GMEM_MOVEABLE;
    return handle;
  }
  if (heap == Heap::Global && bytes > kLargestGlobalBlock) return 0;
  if (bytes > block->capacity) {
    // Moving a block would leave the pointers of its locks dangling; only a caller that
    // allows the move with GMEM_MOVEABLE accepts that.
    const bool pinned = !block->moveable() || block->lockCount > 0;
    if (pinned && !(flags & GMEM_MOVEABLE)) return 0;
    if (AllocationRefused(bytes)) return 0;
    auto storage = Storage(bytes);
    if (!storage) return 0;
    std::memcpy(storage.get(), block->data.get(), block->size);
    block->data = std::move(storage);
    block->capacity = bytes;
  } else if (bytes > block->size) {
    std::memset(block->data.get() + block->size, 0, bytes - block->size);
  }
  block->size = bytes;
  return handle;
}

void* Lock(Heap heap, HANDLE handle) {
  Block* block = FindBlock(handle, heap);
  if (!block) return nullptr;
  if (block->moveable() && block->lockCount < kLockCountLimit) ++block->lockCount;
  return block->data.get();
}

BOOL Unlock(Heap heap, HANDLE handle) {
  Block* block = FindBlock(handle, heap);
  if (!block || block->lockCount == 0) return FALSE;
  --block->lockCount;
  return block->lockCount != 0;
}

HANDLE Free(Heap heap, HANDLE handle) {
  Block* block = FindBlock(handle, heap);
  // A locked block stays: someone still holds a pointer into it.
  if (!block || block->lockCount > 0) return handle;
  Blocks().Remove(handle);
  return 0;
}

DWORD Size(Heap heap, HANDLE handle) {
  const Block* block = FindBlock(handle, heap);
  return block ? block->size : 0;
}

UINT Flags(Heap heap, HANDLE handle) {
  const Block* block = FindBlock(handle, heap);
  if (!block) return GMEM_INVALID_HANDLE;
  return block->lockCount | (block->flags & (GMEM_DISCARDABLE | GMEM_DDESHARE));
}

HANDLE HandleOf(Heap heap, const void* memory) {
  if (!memory) return 0;
  return Blocks()
      .FindHandle([&](const Block& block) { return block.heap == heap && block.data.get() == memory; })
      .value_or(nullptr);
}

}  // namespace
}  // namespace kernel

using kernel::Heap;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) { return kernel::Allocate(Heap::Global, flags, bytes); }
HGLOBAL GlobalReAlloc(HGLOBAL memory, DWORD bytes, UINT flags) {
  return kernel::Reallocate(Heap::Global, memory, bytes, flags);
}
void* GlobalLock(HGLOBAL memory) { return kernel::Lock(Heap::Global, memory); }
BOOL GlobalUnlock(HGLOBAL memory) { return kernel::Unlock(Heap::Global, memory); }
HGLOBAL GlobalFree(HGLOBAL memory) { return kernel::Free(Heap::Global, memory); }
DWORD GlobalSize(HGLOBAL memory) { return kernel::Size(Heap::Global, memory); }
UINT GlobalFlags(HGLOBAL memory) { return kernel::Flags(Heap::Global, memory); }
HGLOBAL GlobalHandle(const void* memory) { return kernel::HandleOf(Heap::Global, memory); }
DWORD GlobalCompact(DWORD) { return kernel::kLargestGlobalBlock; }

HGLOBAL LockSegment(UINT segment) { return HGLOBAL(segment); }
void UnlockSegment(UINT) {}

HLOCAL LocalAlloc(UINT flags, UINT bytes) { return kernel::Allocate(Heap::Local, flags, bytes); }
HLOCAL LocalReAlloc(HLOCAL memory, UINT bytes, UINT flags) {
  return kernel::Reallocate(Heap::Local, memory, bytes, flags);
}
void* LocalLock(HLOCAL memory) { return kernel::Lock(Heap::Local, memory); }
BOOL LocalUnlock(HLOCAL memory) { return kernel::Unlock(Heap::Local, memory); }
HLOCAL LocalFree(HLOCAL memory) { return kernel::Free(Heap::Local, memory); }
UINT LocalSize(HLOCAL memory) { return static_cast<UINT>(kernel::Size(Heap::Local, memory)); }
UINT LocalFlags(HLOCAL memory) { return kernel::Flags(Heap::Local, memory); }
HLOCAL LocalHandle(const void* memory) { return kernel::HandleOf(Heap::Local, memory); }
