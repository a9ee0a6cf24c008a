// Rectangle arithmetic of the SDL backend, shared by its window and input halves.
#pragma once

#include <algorithm>

#include "backend/surface.h"
#include "types.h"

namespace host {

// The pixels kept of a window: SDL windows are at least 1 x 1, so an empty window is taken as
// that, and none is kept larger than its surface can be.
inline int KeptWidth(const RECT& rect) { return std::clamp(rect.right - rect.left, 1, kMaxSurfaceSide); }
inline int KeptHeight(const RECT& rect) { return std::clamp(rect.bottom - rect.top, 1, kMaxSurfaceSide); }

inline RECT Offset(const RECT& rect, int dx, int dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace host
