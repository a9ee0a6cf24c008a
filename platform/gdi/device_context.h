// A device context: where it draws, what it draws with, and the states SaveDC keeps.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gdi/gdi.h"
#include "gdi/painter.h"
#include "gdi/pixels.h"
#include "gdi/region.h"
#include "types.h"

namespace gdi {

struct DcState {
  HPEN pen = 0;
  HBRUSH brush = 0;
  HFONT font = 0;
  COLORREF backgroundColor = 0xFFFFFF;
  COLORREF textColor = 0;
  int backgroundMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int polyFillMode = ALTERNATE;
  UINT textAlign = 0;
  POINT position{};
  POINT viewportOrigin{};
  POINT windowOrigin{};
  POINT brushOrigin{};
  // Device pixels relative to the window; none means the whole visible part.
  std::optional<Region> clip;
};

struct PrinterDevice;

struct DeviceContext {
  Surface* surface = nullptr;
  POINT surfaceOrigin{};  // where the window's (0, 0) lies on the surface
  Region visible;         // surface pixels
  HWND window = 0;
  HBITMAP bitmap = 0;     // memory DCs: the selected bitmap
  bool memory = false;
  std::shared_ptr<PrinterDevice> printer;  // printer DCs: the pages and the document
  DcState state;
  std::vector<DcState> saved;
  Painter painter;        // kept in step with the fields above by SyncPainter

  // Logical coordinates to window-relative device pixels.
  POINT ToDevice(POINT logical) const {
    return POINT{logical.x - state.windowOrigin.x + state.viewportOrigin.x,
                 logical.y - state.windowOrigin.y + state.viewportOrigin.y};
  }
};

// The state of a new DC: black pen, white brush, system font, black on opaque white.
DcState DefaultDcState();
// The DC of `dc`, or null when the handle is not a live DC.
DeviceContext* FindDC(HDC dc);
// The Win16 form of a point as a DWORD: MAKELONG(x, y).
inline DWORD PackPoint(POINT point) {
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

// Re-derives the painter's clip and origin after the surface, the origins or the clip changed.
void SyncPainter(DeviceContext& dc);

}  // namespace gdi
