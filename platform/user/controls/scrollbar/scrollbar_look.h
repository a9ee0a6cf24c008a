// How a scroll bar looks: two arrow buttons, the track between them and the thumb.
#pragma once

#include "types.h"
#include "user/controls/scrollbar/scrollbar_geometry.h"

namespace controls {

struct ScrollBarLook {
  bool vertical = false;
  bool enabled = true;
  ScrollRange range;
  ScrollPart pressed = ScrollPart::None;  // the part held down under the mouse
  int thumbOffset = -1;                   // while dragged: where the thumb is; else -1
};

// The rectangle of the stretch from `start` to `end` along the bar.
RECT StretchRect(const RECT& client, bool vertical, int start, int end);

void PaintScrollBar(HWND window, HDC dc, const ScrollBarLook& look);

}  // namespace controls
