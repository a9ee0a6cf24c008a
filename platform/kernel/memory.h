// Global and local memory as 16-bit programs see it: blocks named by 16-bit handles from
// the kernel's handle table, locked to get a pointer, with lock counts. A stale or foreign
// handle fails cleanly (null, 0 or the handle back, as each call reports failure).
#pragma once

#include "types.h"

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_NOCOMPACT = 0x0010;
inline constexpr UINT GMEM_NODISCARD = 0x0020;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_MODIFY = 0x0080;
inline constexpr UINT GMEM_DISCARDABLE = 0x0100;
inline constexpr UINT GMEM_NOT_BANKED = 0x1000;
inline constexpr UINT GMEM_LOWER = GMEM_NOT_BANKED;
inline constexpr UINT GMEM_SHARE = 0x2000;
inline constexpr UINT GMEM_DDESHARE = 0x2000;
inline constexpr UINT GMEM_NOTIFY = 0x4000;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;
// Bits of GlobalFlags' result.
inline constexpr UINT GMEM_DISCARDED = 0x4000;
inline constexpr UINT GMEM_LOCKCOUNT = 0x00FF;
inline constexpr UINT GMEM_INVALID_HANDLE = 0x8000;

inline constexpr UINT LMEM_FIXED = 0x0000;
inline constexpr UINT LMEM_MOVEABLE = 0x0002;
inline constexpr UINT LMEM_NOCOMPACT = 0x0010;
inline constexpr UINT LMEM_NODISCARD = 0x0020;
inline constexpr UINT LMEM_ZEROINIT = 0x0040;
inline constexpr UINT LMEM_MODIFY = 0x0080;
inline constexpr UINT LMEM_DISCARDABLE = 0x0F00;
inline constexpr UINT LHND = LMEM_MOVEABLE | LMEM_ZEROINIT;
inline constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;
inline constexpr UINT NONZEROLHND = LMEM_MOVEABLE;
inline constexpr UINT NONZEROLPTR = LMEM_FIXED;
inline constexpr UINT LMEM_DISCARDED = 0x4000;
inline constexpr UINT LMEM_LOCKCOUNT = 0x00FF;
inline constexpr UINT LMEM_INVALID_HANDLE = 0x8000;

// Blocks never move while locked; GlobalReAlloc moves an unlocked block, or a locked one when
// the flags allow it with GMEM_MOVEABLE (then pointers from earlier locks are stale, as they
// would be after the selector's base moved). Fixed blocks have no lock count, as in Windows.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
HGLOBAL GlobalReAlloc(HGLOBAL memory, DWORD bytes, UINT flags);
void* GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);  // non-zero while the block stays locked
HGLOBAL GlobalFree(HGLOBAL memory);  // 0 when freed, else the handle (locked or invalid)
DWORD GlobalSize(HGLOBAL memory);    // 0 for an invalid handle
UINT GlobalFlags(HGLOBAL memory);
// The handle of the block whose memory begins at `memory` (what GlobalLock returned), else 0.
// A selector does not fit in a host pointer, so the block is named by its address.
HGLOBAL GlobalHandle(const void* memory);
// The largest block that could be had; nothing is ever discarded, so nothing moves.
DWORD GlobalCompact(DWORD minimumFree);

// Nothing moves here, so segments need no locking; these only answer as Windows does.
HGLOBAL LockSegment(UINT segment);
void UnlockSegment(UINT segment);

HLOCAL LocalAlloc(UINT flags, UINT bytes);
HLOCAL LocalReAlloc(HLOCAL memory, UINT bytes, UINT flags);
void* LocalLock(HLOCAL memory);
BOOL LocalUnlock(HLOCAL memory);
HLOCAL LocalFree(HLOCAL memory);
UINT LocalSize(HLOCAL memory);
UINT LocalFlags(HLOCAL memory);
HLOCAL LocalHandle(const void* memory);
