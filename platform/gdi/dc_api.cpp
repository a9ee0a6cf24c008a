// Device contexts: their life, saved states, origins, colours and modes.
#include "gdi/drawing_tools.h"
#include "gdi/printer_dc.h"
#include "gdi/surface_dc.h"

using namespace gdi;

namespace {

// Sets one field of the DC's state and returns its previous value, or `failed` for a bad handle.
template <class Value>
Value Exchange(HDC handle, Value DcState::*field, Value value, Value failed) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return failed;
  // The painter is not synced here, so this serves only fields from which SyncPainter derives
  // nothing. Origins go through SetOrigin instead.
  const Value previous = dc->state.*field;
  dc->state.*field = value;
  return previous;
}

template <class Value>
Value Read(HDC handle, Value DcState::*field, Value failed) {
  const DeviceContext* dc = FindDC(handle);
  return dc ? dc->state.*field : failed;
}

DWORD SetOrigin(HDC handle, POINT DcState::*field, POINT origin) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return 0;
  const POINT previous = dc->state.*field;
  dc->state.*field = origin;
  // The painter keeps its own combined origin, so without this, drawing would go on at the old
  // place.
  SyncPainter(*dc);
  // Each coordinate is cut to 16 bits. A previous origin of (0, 0) also packs to 0, so callers
  // cannot tell it from a bad handle.
  return PackPoint(previous);
}

DWORD MoveOrigin(HDC handle, POINT DcState::*field, int dx, int dy) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc) return 0;
  const POINT current = dc->state.*field;
  // SetOrigin stores the sum, syncs the painter and returns the origin from before the move: (10,
  // 20) moved by (5, -5) stores (15, 15) and returns (10, 20) packed.
  return SetOrigin(handle, field, POINT{current.x + dx, current.y + dy});
}

}  // namespace

int SaveDC(HDC handle) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return 0;
  // The whole state is copied, clip region included. The level returned counts from 1, which
  // leaves 0 free to mean failure.
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int savedDC) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  const int depth = static_cast<int>(dc->saved.size());
  // Negative values count back from the newest state: at depth 3, -1 gives level 3 and -3 gives
  // level 1. Zero stays 0 and is refused below, as is anything beyond the depth.
  const int level = savedDC < 0 ? depth + 1 + savedDC : savedDC;
  if (level < 1 || level > depth) return FALSE;
  dc->state = dc->saved[static_cast<std::size_t>(level - 1)];
  // The restored level and those above it are dropped: restoring level 2 of 3 leaves one saved
  // state. The copy above must come first, as this destroys its source.
  dc->saved.resize(static_cast<std::size_t>(level - 1));
  // The clip and origins may have changed with the state. The surface and selected bitmap lie
  // outside DcState and are not restored.
  SyncPainter(*dc);
  return TRUE;
}

HDC CreateCompatibleDC(HDC) {
  DeviceContext dc;
  dc.memory = true;
  dc.state = DefaultDcState();
  const HDC handle(AddObject(std::move(dc)));
  // The local DC was moved into the object table, so the default bitmap is attached to the stored
  // one, found again by its handle.
  if (DeviceContext* created = FindDC(handle)) {
    AttachBitmap(*created, DefaultBitmap(), *FindObject<BitmapObject>(DefaultBitmap()));
  }
  return handle;
}

BOOL DeleteDC(HDC handle) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  if (dc->memory) {
    // Releases the bitmap's mark only if it names this DC, so that a mark naming another one
    // stays. This has to happen before RemoveObject, while the DC can still be read.
    if (BitmapObject* bitmap = FindObject<BitmapObject>(dc->bitmap); bitmap && bitmap->selectedInto == handle) {
      bitmap->selectedInto = 0;
    }
  }
  return RemoveObject(handle) ? TRUE : FALSE;
}

int GetDeviceCaps(HDC handle, int index) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc) return 0;
  // A printer DC answers for its own device; the values below describe the screen.
  if (dc->printer) return PrinterDeviceCaps(*dc->printer, index);
  const SIZE screen = ScreenSize();
  constexpr int kPixelsPerInch = 96;
  switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return DT_RASDISPLAY;
    // Millimetres at 25.4 to the inch, kept in integers by scaling both sides by ten: 1920 pixels
    // give 1920 * 254 / 960 = 508.
    case HORZSIZE: return screen.cx * 254 / (kPixelsPerInch * 10);
    case VERTSIZE: return screen.cy * 254 / (kPixelsPerInch * 10);
    case HORZRES: return screen.cx;
    case VERTRES: return screen.cy;
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMFONTS: return 0;
    case NUMCOLORS: return MonochromeDisplay() ? 2 : -1;  // -1: more than an 8-bit palette can index
    case CLIPCAPS: return CLIP_RECTANGLE;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_BIGFONT | RC_STRETCHBLT;
    case ASPECTX: return 36;
    case ASPECTY: return 36;
    // The diagonal of the two aspects above: the square root of 36² + 36² is about 50.9.
    case ASPECTXY: return 51;
    case LOGPIXELSX: return kPixelsPerInch;
    case LOGPIXELSY: return kPixelsPerInch;
    case COLORRES: return 24;
    default: return 0;
  }
}

DWORD SetViewportOrg(HDC dc, int x, int y) { return SetOrigin(dc, &DcState::viewportOrigin, POINT{x, y}); }
// A bad handle reads as (0, 0) and so returns 0, the same as an unmoved origin.
DWORD GetViewportOrg(HDC dc) { return PackPoint(Read(dc, &DcState::viewportOrigin, POINT{})); }
DWORD OffsetViewportOrg(HDC dc, int x, int y) { return MoveOrigin(dc, &DcState::viewportOrigin, x, y); }
DWORD SetWindowOrg(HDC dc, int x, int y) { return SetOrigin(dc, &DcState::windowOrigin, POINT{x, y}); }
DWORD GetWindowOrg(HDC dc) { return PackPoint(Read(dc, &DcState::windowOrigin, POINT{})); }
DWORD OffsetWindowOrg(HDC dc, int x, int y) { return MoveOrigin(dc, &DcState::windowOrigin, x, y); }

// Only MM_TEXT exists here: one logical unit is one pixel.
int SetMapMode(HDC dc, int mode) {
  if (!FindDC(dc)) return 0;
  return mode == MM_TEXT ? MM_TEXT : 0;
}

int GetMapMode(HDC dc) { return FindDC(dc) ? MM_TEXT : 0; }

BOOL LPtoDP(HDC handle, POINT* points, int count) {
  const DeviceContext* dc = FindDC(handle);
  // Null is accepted when there is nothing to convert, since the loop then does not run.
  if (!dc || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = dc->ToDevice(points[i]);
  return TRUE;
}

BOOL DPtoLP(HDC handle, POINT* points, int count) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc || (!points && count > 0)) return FALSE;
  // The device position of logical (0, 0) is the whole offset that ToDevice adds, so subtracting
  // it inverts the mapping. With window origin (10, 10) it is (-10, -10), and device (5, 5)
  // becomes logical (15, 15).
  const POINT zero = dc->ToDevice(POINT{});
  for (int i = 0; i < count; ++i) points[i] = POINT{points[i].x - zero.x, points[i].y - zero.y};
  return TRUE;
}

// The mask keeps the low 24 bits, so a stored colour can never equal CLR_INVALID and be mistaken
// for a failure when it is returned later.
COLORREF SetBkColor(HDC dc, COLORREF color) { return Exchange(dc, &DcState::backgroundColor, color & 0xFFFFFF, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return Read(dc, &DcState::backgroundColor, CLR_INVALID); }
COLORREF SetTextColor(HDC dc, COLORREF color) { return Exchange(dc, &DcState::textColor, color & 0xFFFFFF, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return Read(dc, &DcState::textColor, CLR_INVALID); }

int SetBkMode(HDC dc, int mode) {
  // Checked before the exchange, so a refused mode leaves the old one in place. The valid modes
  // are nonzero, which lets 0 stand for failure.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Exchange(dc, &DcState::backgroundMode, mode, 0);
}
int GetBkMode(HDC dc) { return Read(dc, &DcState::backgroundMode, 0); }

int SetROP2(HDC dc, int mode) {
  // Keeps the stored mode within the binary operations, which PenInk relies on when it converts
  // the mode to a ternary table.
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return Exchange(dc, &DcState::rop2, mode, 0);
}
int GetROP2(HDC dc) { return Read(dc, &DcState::rop2, 0); }

int SetPolyFillMode(HDC dc, int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return Exchange(dc, &DcState::polyFillMode, mode, 0);
}
int GetPolyFillMode(HDC dc) { return Read(dc, &DcState::polyFillMode, 0); }

// The previous flags may themselves be 0, so a result of 0 does not prove that the handle was bad.
UINT SetTextAlign(HDC dc, UINT flags) { return Exchange(dc, &DcState::textAlign, flags, UINT{0}); }
UINT GetTextAlign(HDC dc) { return Read(dc, &DcState::textAlign, UINT{0}); }
