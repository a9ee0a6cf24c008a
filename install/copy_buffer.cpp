#include "install/copy_buffer.h"

CopyBufferRecord CopyBuffer;

namespace {

// When memory is short, a smaller buffer only means more reads, so the size halves instead of
// the copy failing.
bool AllocateCopyBuffer() {
  for (WORD size = COPY_BUFFER_BEST_SIZE; size > 0; size /= 2) {
    if (HGLOBAL memory = GlobalAlloc(GPTR, size)) {
      CopyBuffer.memory = memory;
      CopyBuffer.size = size;
      return true;
    }
  }
  return false;
}

}  // namespace

BOOL AcquireCopyBuffer() {
  if (CopyBuffer.useCount++ > 0) return TRUE;
  if (AllocateCopyBuffer()) return TRUE;
  CopyBuffer = {};
  return FALSE;
}

void ReleaseCopyBuffer() {
  if (CopyBuffer.useCount <= 0 || --CopyBuffer.useCount > 0) return;
  if (CopyBuffer.memory) GlobalFree(CopyBuffer.memory);
  CopyBuffer = {};
}
