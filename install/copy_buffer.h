// The one transfer buffer that all copies of a copy-list line share.
#pragma once

#include "win16.h"

inline constexpr WORD COPY_BUFFER_BEST_SIZE = 61440;

struct CopyBufferRecord {
  HGLOBAL memory;  // fixed, zero-filled global memory; 0 while no reference is held
  WORD size;       // bytes obtained
  short useCount;  // references held
};

// Owned by the copy buffer module; others read it.
extern CopyBufferRecord CopyBuffer;

// Takes a reference; the first allocates, halving the size on failure down to a single byte.
// FALSE when no memory could be had at all (no reference is held then).
BOOL AcquireCopyBuffer();
// Gives a reference back; the last one frees the memory.
void ReleaseCopyBuffer();
