// Batches what changed on each top-level surface until the program goes idle, then hands each
// changed surface to the backend once, with the bounds of its changes.
#pragma once

#include "user/rect_set.h"
#include "types.h"

namespace user {

void MarkDirty(HWND topLevel, const RectSet& surfaceArea);
void MarkDirty(HWND topLevel, const RECT& surfaceRect);
void PresentPending();
void ForgetDirty(HWND topLevel);

}  // namespace user
