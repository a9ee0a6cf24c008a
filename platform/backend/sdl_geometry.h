// Rectangle arithmetic of the SDL backend, shared by its window and input halves.
#pragma once

#include <algorithm>

#include "types.h"

namespace host {

// SDL windows are at least 1 x 1, so an empty window is taken as that.
inline int HostWidth(const RECT& rect) { return std::max(rect.right - rect.left, 1); }
inline int HostHeight(const RECT& rect) { return std::max(rect.bottom - rect.top, 1); }

inline RECT Offset(const RECT& rect, int dx, int dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace host
