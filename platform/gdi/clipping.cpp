// Clip regions of DCs: what the program selects, intersected with what USER says is visible.
#include "gdi/clipping.h"

#include "gdi/gdi.h"
#include "gdi/objects.h"

namespace gdi {
namespace {

// Corners come out as device pixels relative to the window, the frame in which dc.state.clip is
// kept. With a viewport origin of (10, 0) and a window origin of (0, 0), left 5 becomes 15.
RECT ToDeviceRect(const DeviceContext& dc, int left, int top, int right, int bottom) {
  const POINT topLeft = dc.ToDevice(POINT{left, top});
  const POINT bottomRight = dc.ToDevice(POINT{right, bottom});
  return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// The clip a change starts from: the selected one, or without one the whole visible part.
Region CurrentClip(const DeviceContext& dc) {
  if (dc.state.clip) return *dc.state.clip;
  Region visible = dc.visible;
  // The visible region is in surface pixels, so surfaceOrigin is taken off to match a selected
  // clip; SyncPainter adds it back. With surfaceOrigin (100, 50), a visible corner at (100, 50)
  // becomes (0, 0).
  visible.Offset(-dc.surfaceOrigin.x, -dc.surfaceOrigin.y);
  return visible;
}

int ChangeClip(HDC handle, Region (*change)(const Region&, const RECT&), int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return ERROR;
  const Region changed = change(CurrentClip(*dc), ToDeviceRect(*dc, left, top, right, bottom));
  return SelectClip(*dc, &changed);
}

}  // namespace

int SelectClip(DeviceContext& dc, const Region* region) {
  if (region) {
    dc.state.clip = *region;
  } else {
    dc.state.clip.reset();
  }
  // Must run before the painter's clip is read: the result describes the new clip cut down to the
  // visible part, not the region passed in.
  SyncPainter(dc);
  return RegionKind(dc.painter.Clip());
}

}  // namespace gdi

using namespace gdi;

int SelectClipRgn(HDC handle, HRGN region) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return ERROR;
  if (region == 0) return SelectClip(*dc, nullptr);
  const RegionObject* object = FindObject<RegionObject>(region);
  // A handle that is not a region leaves the present clip as it was; only a zero handle removes
  // it.
  return object ? SelectClip(*dc, &object->region) : ERROR;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  return ChangeClip(dc, [](const Region& clip, const RECT& rect) { return clip.Intersected(Region(rect)); }, left, top,
                    right, bottom);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  return ChangeClip(dc, [](const Region& clip, const RECT& rect) { return clip.Subtracted(Region(rect)); }, left, top,
                    right, bottom);
}

int OffsetClipRgn(HDC handle, int dx, int dy) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return ERROR;
  // With no clip selected, the visible part itself is moved and becomes the clip, so the drawable
  // area then shrinks to where the two overlap.
  Region moved = CurrentClip(*dc);
  moved.Offset(dx, dy);
  return SelectClip(*dc, &moved);
}

int GetClipBox(HDC handle, RECT* rect) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc || !rect) return ERROR;
  const Region& clip = dc->painter.Clip();
  const POINT origin = dc->painter.Origin();
  *rect = clip.Bounds();
  // The painter's clip is in surface pixels; taking off its origin gives logical coordinates, as
  // the caller expects.
  if (!clip.IsEmpty()) OffsetRect(rect, -origin.x, -origin.y);
  return RegionKind(clip);
}

BOOL RectVisible(HDC handle, const RECT* rect) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc || !rect) return FALSE;
  return dc->painter.Clip().Intersects(dc->painter.ToSurface(*rect)) ? TRUE : FALSE;
}

BOOL PtVisible(HDC handle, int x, int y) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  const POINT origin = dc->painter.Origin();
  // The reverse of the shift in GetClipBox: logical to surface pixels.
  return dc->painter.Clip().Contains(x + origin.x, y + origin.y) ? TRUE : FALSE;
}
