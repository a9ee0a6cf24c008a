// Creating, selecting, describing and deleting pens, brushes, fonts and bitmaps.
#include <algorithm>
#include <cstring>

#include "gdi/clipping.h"
#include "gdi/drawing_tools.h"
#include "gdi/objects.h"

using namespace gdi;

namespace {

// A null buffer asks for the record's size. Otherwise at most the whole record is copied: a
// smaller `size` gets its first bytes, and a negative one counts as 0. The bytes are copied raw,
// so a Record must be trivially copyable.
template <class Record>
int CopyOut(const Record& record, int size, void* buffer) {
  if (!buffer) return static_cast<int>(sizeof(Record));
  const int copied = std::clamp(size, 0, static_cast<int>(sizeof(Record)));
  std::memcpy(buffer, &record, static_cast<std::size_t>(copied));
  return copied;
}

// Returns the bitmap selected before, or 0 when the DC is not a memory DC, the handle is no
// bitmap, or the bitmap is held by another DC.
HBITMAP SelectBitmap(HDC handle, DeviceContext& dc, HBITMAP bitmapHandle) {
  BitmapObject* bitmap = FindObject<BitmapObject>(bitmapHandle);
  if (!dc.memory || !bitmap) return 0;
  // A bitmap is in one DC at a time; the shared default bitmap of new DCs is not tracked.
  const bool tracked = bitmapHandle != DefaultBitmap();
  if (tracked && bitmap->selectedInto != 0 && bitmap->selectedInto != handle) return 0;
  const HBITMAP previous = dc.bitmap;
  // The old bitmap is released before the new one is marked. When both are the same bitmap, the
  // mark is cleared and set again; the other order would leave it unmarked and open to deletion.
  if (BitmapObject* old = FindObject<BitmapObject>(previous)) old->selectedInto = 0;
  if (tracked) bitmap->selectedInto = handle;
  AttachBitmap(dc, bitmapHandle, *bitmap);
  return previous;
}

}  // namespace

HGDIOBJ GetStockObject(int object) { return StockObject(object); }

// The mask keeps the three colour bytes and drops the flags a COLORREF can carry in its top byte.
HBRUSH CreateSolidBrush(COLORREF color) { return HBRUSH(AddObject(BrushObject{BS_SOLID, color & 0xFFFFFF})); }

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return 0;
  return HBRUSH(AddObject(BrushObject{BS_HATCHED, color & 0xFFFFFF, hatch}));
}

// Copies the colours into the brush, so the bitmap can be deleted or redrawn afterwards without
// changing it.
HBRUSH CreatePatternBrush(HBITMAP handle) {
  const BitmapObject* bitmap = FindObject<BitmapObject>(handle);
  if (!bitmap || bitmap->surface.width <= 0 || bitmap->surface.height <= 0) return 0;
  BrushObject brush{BS_PATTERN, 0};
  brush.monochromePattern = bitmap->monochrome;
  for (int cell = 0; cell < 64; ++cell) {
    // The second remainder repeats a bitmap smaller than 8 x 8. With a width of 4 and a height of
    // 8, cell 13 is column 5, row 1, and reads the pixel at (1, 1); of a larger bitmap only the
    // top left 8 x 8 pixels are used.
    brush.pattern[cell] = bitmap->surface.At(cell % 8 % bitmap->surface.width, cell / 8 % bitmap->surface.height);
  }
  return HBRUSH(AddObject(brush));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return 0;
  switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_NULL: return HBRUSH(AddObject(BrushObject{BS_NULL, 0}));
    case BS_HATCHED: return CreateHatchBrush(brush->lbHatch, brush->lbColor);
    case BS_PATTERN: return CreatePatternBrush(static_cast<HBITMAP>(brush->lbHatch));
    default: return 0;
  }
}

HPEN CreatePen(int style, int width, COLORREF color) {
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return 0;
  // A width of 0 or less becomes 1, the thinnest line.
  return HPEN(AddObject(PenObject{style, std::max(width, 1), color & 0xFFFFFF}));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  return pen ? CreatePen(pen->lopnStyle, pen->lopnWidth.x, pen->lopnColor) : 0;
}

HFONT CreateFontIndirect(const LOGFONT* logFont) {
  if (!logFont) return 0;
  FontObject font{*logFont, {}};
  // The caller's name may fill all 32 characters without a zero, so it is ended in the copy before
  // the font choice reads it as a string.
  font.logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
  font.choice = ChooseFont(FontRequest{font.logFont.lfFaceName, logFont->lfHeight, logFont->lfWeight,
                                       logFont->lfItalic != 0, logFont->lfPitchAndFamily});
  return HFONT(AddObject(std::move(font)));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision, BYTE quality,
                 BYTE pitchAndFamily, LPCSTR faceName) {
  LOGFONT font{height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
               outputPrecision, clipPrecision, quality, pitchAndFamily, {}};
  // Copies at most 31 characters; the last one stays 0 from the initialiser. A null name leaves
  // the field empty.
  if (faceName) std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&font);
}

// Finds the kind of the object by asking for each type in turn; an object has one type, so at most
// one branch matches. Pens, brushes and fonts just trade handles with the DC's state, and the
// result is the old handle, which the caller keeps to select back later.
HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return 0;
  auto swap = []<class Handle>(Handle& slot, HGDIOBJ object) -> HGDIOBJ {
    const Handle previous = slot;
    slot = Handle(object);
    return previous;
  };
  if (FindObject<PenObject>(object)) return swap(dc->state.pen, object);
  if (FindObject<BrushObject>(object)) return swap(dc->state.brush, object);
  if (FindObject<FontObject>(object)) return swap(dc->state.font, object);
  if (const RegionObject* region = FindObject<RegionObject>(object)) {
    // Carries the region type, a small number, in the handle type.
    return static_cast<HGDIOBJ>(SelectClip(*dc, &region->region));
  }
  if (FindObject<BitmapObject>(object)) return SelectBitmap(handle, *dc, HBITMAP(object));
  return 0;
}

// A stock object is answered first because RemoveObject would report false for it. A bitmap still
// selected into a DC is refused, since that DC draws through a pointer to its surface.
BOOL DeleteObject(HGDIOBJ object) {
  if (IsStockObject(object)) return TRUE;  // stock objects are never deleted; asking is harmless
  if (FindObject<DeviceContext>(object)) return FALSE;
  if (const BitmapObject* bitmap = FindObject<BitmapObject>(object); bitmap && bitmap->selectedInto) return FALSE;
  return RemoveObject(object) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
  if (const PenObject* pen = FindObject<PenObject>(object)) {
    return CopyOut(LOGPEN{static_cast<UINT>(pen->style), POINT{pen->width, 0}, pen->color}, size, buffer);
  }
  if (const BrushObject* brush = FindObject<BrushObject>(object)) {
    return CopyOut(LOGBRUSH{brush->style, brush->color, brush->hatch}, size, buffer);
  }
  if (const FontObject* font = FindObject<FontObject>(object)) return CopyOut(font->logFont, size, buffer);
  if (const BitmapObject* bitmap = FindObject<BitmapObject>(object)) {
    const int width = bitmap->surface.width;
    // Monochrome rows are rounded up to whole 16-bit words: 17 pixels give (17 + 15) / 16 * 2, or
    // 4 bytes. Colour rows take 3 bytes per pixel, so 10 pixels give 30.
    const BITMAP record{0, width, bitmap->surface.height, bitmap->monochrome ? (width + 15) / 16 * 2 : width * 3,
                        1, static_cast<BYTE>(bitmap->monochrome ? 1 : 24), nullptr};
    return CopyOut(record, size, buffer);
  }
  return 0;
}

// Brushes are aligned to the DC's brush origin each time they are drawn, so there is nothing
// to reset; the call only checks the handle.
BOOL UnrealizeObject(HGDIOBJ object) {
  return FindAnyObject(object) && !FindObject<DeviceContext>(object) ? TRUE : FALSE;
}

// The result is 0 for an unknown DC, and a previous origin of (0, 0) may look the same, so 0 is no
// proof of failure.
DWORD SetBrushOrg(HDC handle, int x, int y) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return 0;
  const POINT previous = dc->state.brushOrigin;
  dc->state.brushOrigin = POINT{x, y};
  return PackPoint(previous);
}

DWORD GetBrushOrg(HDC handle) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc) return 0;
  return PackPoint(dc->state.brushOrigin);
}
