/*
 * Combines a DC's separate fields into the one clip and origin its painter works with, both in
 * surface pixels. A selected clip is shifted by surfaceOrigin and can only narrow the visible
 * region, never widen it.
 */
#include "gdi/device_context.h"

namespace gdi {

void SyncPainter(DeviceContext& dc) {
  Region clip = dc.visible;
  if (dc.state.clip) {
    Region windowClip = *dc.state.clip;
    windowClip.Offset(dc.surfaceOrigin.x, dc.surfaceOrigin.y);
    clip.Intersect(windowClip);
  }
  const POINT origin{dc.surfaceOrigin.x + dc.state.viewportOrigin.x - dc.state.windowOrigin.x,
                     dc.surfaceOrigin.y + dc.state.viewportOrigin.y - dc.state.windowOrigin.y};
  dc.painter.Target(dc.surface, std::move(clip), origin);
}

}  // namespace gdi
