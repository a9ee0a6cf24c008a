#include "gdi/device_context.h"

#include "gdi/objects.h"

namespace gdi {

DeviceContext* FindDC(HDC dc) { return FindObject<DeviceContext>(dc); }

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

void AttachBitmap(DeviceContext& dc, HBITMAP handle, BitmapObject& bitmap) {
  dc.bitmap = handle;
  dc.surface = &bitmap.surface;
  dc.visible = Region(RECT{0, 0, bitmap.surface.width, bitmap.surface.height});
  SyncPainter(dc);
}

}  // namespace gdi
