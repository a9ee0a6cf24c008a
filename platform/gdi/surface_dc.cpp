/*
 * Opens device contexts that draw on part of a caller's surface and keeps the screen settings in
 * the shared GDI state. An opened DC goes into the object table, and the later calls find it again
 * by its handle. The DC holds a pointer to the surface, not a copy, so the surface must outlive
 * the DC or be replaced through a retarget. SyncPainter runs after the target fields are set, both
 * on opening and on retargeting.
 */
#include "gdi/surface_dc.h"

#include "gdi/gdi_state.h"
#include "gdi/objects.h"

namespace gdi {
namespace {

struct Screen {
  SIZE size{1024, 768};
  bool monochrome = false;
};

Screen& TheScreen() { return Gdi().screen.Get<Screen>(); }

}  // namespace

DcState DefaultDcState() {
  DcState state;
  state.pen = HPEN(StockObject(BLACK_PEN));
  state.brush = HBRUSH(StockObject(WHITE_BRUSH));
  state.font = HFONT(StockObject(SYSTEM_FONT));
  return state;
}

HDC OpenSurfaceDC(Surface& surface, POINT origin, std::vector<RECT> visible, HWND window) {
  DeviceContext dc;
  dc.surface = &surface;
  dc.surfaceOrigin = origin;
  dc.visible = Region::FromRects(visible);
  dc.window = window;
  dc.state = DefaultDcState();
  SyncPainter(dc);
  return HDC(AddObject(std::move(dc)));
}

void RetargetSurfaceDC(HDC handle, Surface& surface, POINT origin, std::vector<RECT> visible) {
  DeviceContext* dc = FindDC(handle);
  // Memory DCs and unknown handles are left alone. For the rest only the target changes: the
  // state, with its selected objects and colours, stays.
  if (!dc || dc->memory) return;
  dc->surface = &surface;
  dc->surfaceOrigin = origin;
  dc->visible = Region::FromRects(visible);
  SyncPainter(*dc);
}

void CloseSurfaceDC(HDC handle) {
  DeviceContext* dc = FindDC(handle);
  if (dc && !dc->memory) RemoveObject(handle);
}

std::optional<SurfaceDCTarget> TargetOfSurfaceDC(HDC handle) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc || dc->memory) return std::nullopt;
  return SurfaceDCTarget{dc->surface, dc->surfaceOrigin, dc->visible.Rects()};
}

void SetScreenSize(SIZE size) { TheScreen().size = size; }
SIZE ScreenSize() { return TheScreen().size; }
void SetMonochromeDisplay(bool monochrome) { TheScreen().monochrome = monochrome; }
bool MonochromeDisplay() { return TheScreen().monochrome; }

}  // namespace gdi
