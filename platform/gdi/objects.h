// GDI's objects and the table of their handles. A handle is a 16-bit number that is not given
// out again until the numbers wrap, so a stale handle finds nothing (or, much later, another
// object) but never freed memory. Only this module sees these structures.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "gdi/device_context.h"
#include "gdi/font_catalogue.h"
#include "gdi/gdi.h"
#include "gdi/painter.h"
#include "gdi/pixels.h"
#include "gdi/region.h"

namespace gdi {

struct PenObject {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct BrushObject {
  UINT style = BS_SOLID;
  COLORREF color = 0;
  int hatch = 0;
  // BS_PATTERN: the 8 x 8 colours; from a monochrome bitmap, black cells take the DC's text colour
  // and white ones its background colour when drawn.
  Pattern pattern{};
  bool monochromePattern = false;
};

struct FontObject {
  LOGFONT logFont;
  FontChoice choice;
};

struct RegionObject {
  Region region;
};

struct BitmapObject {
  Surface surface;
  bool monochrome = false;
  HDC selectedInto = 0;
};

using GdiObject = std::variant<PenObject, BrushObject, FontObject, RegionObject, BitmapObject, DeviceContext>;

// Adds an object and returns its new handle (0 when all handles are in use).
HANDLE AddObject(GdiObject object);
GdiObject* FindAnyObject(HANDLE handle);
bool RemoveObject(HANDLE handle);  // stock objects stay
bool IsStockObject(HANDLE handle);
HGDIOBJ StockObject(int index);    // 0 for an index without a stock object
HBITMAP DefaultBitmap();           // what a new memory DC holds

// The object of `handle` if it is a T, else null.
// Makes `bitmap` (of handle `handle`) what the memory DC draws on.
void AttachBitmap(DeviceContext& dc, HBITMAP handle, BitmapObject& bitmap);

template <class T>
T* FindObject(HANDLE handle) {
  GdiObject* object = FindAnyObject(handle);
  return object ? std::get_if<T>(object) : nullptr;
}

}  // namespace gdi
