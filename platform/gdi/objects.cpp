/*
 * Keeps GDI's objects in one table keyed by 16-bit handle, with the stock objects in it from its
 * construction. New objects go through Insert, which finds a free handle and moves the object into
 * the map. A lookup tries the recent-lookups cache, then the map, and last builds a stock font
 * whose handle was reserved but not yet used. The pointers handed out lead into the map and hold
 * until that object is removed, so removal also has to drop the cache entry.
 */
#include "gdi/objects.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "gdi/gdi_state.h"
#include "recent_lookups.h"

namespace gdi {
namespace {

constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;

// Handles start above the small numbers, so that a system colour index + 1 passed where a brush
// is expected (as FillRect's callers do) is never taken for a GDI object.
constexpr WORD kFirstHandle = 0x40;

struct Table {
  std::unordered_map<HANDLE, GdiObject> objects;
  // Holds pointers into `objects`. That works because an unordered_map does not move its elements
  // when it grows; only erasing one ends its pointer.
  win16::RecentLookups<HANDLE, GdiObject> recent;
  WORD next = kFirstHandle;
  std::array<HANDLE, kStockCount> stock{};
  // Stock fonts are chosen when first used: choosing one reads every size of its family from
  // disk, and most programs never use more than the system font.
  std::array<FontChoice (*)(), kStockCount> unchosenFonts{};
  HANDLE defaultBitmap = 0;
};

// Also true for 0, because the slots without a stock object hold 0. Callers have to rule out 0
// themselves.
bool IsStockHandle(const Table& table, HANDLE handle) {
  return std::find(table.stock.begin(), table.stock.end(), handle) != table.stock.end();
}

// Counts on from the last handle, so a freed number is not reused at once: after 0xFFFF the
// counter becomes 0 and is set to 0x40. Stock handles are checked separately because a stock font
// not yet used has a handle but no entry in the map. After 0x10000 tries the whole range has been
// seen.
HANDLE FreeHandle(Table& table) {
  for (int tries = 0; tries < 0x10000; ++tries) {
    const HANDLE handle{table.next++};
    if (table.next == 0) table.next = kFirstHandle;
    if (static_cast<WORD>(handle) >= kFirstHandle && !table.objects.contains(handle) && !IsStockHandle(table, handle)) {
      return handle;
    }
  }
  return 0;
}

HANDLE Insert(Table& table, GdiObject object) {
  const HANDLE handle = FreeHandle(table);
  if (handle != 0) table.objects.emplace(handle, std::move(object));
  return handle;
}

FontObject StockFont(FontChoice choice) {
  FontObject font{LOGFONT{}, std::move(choice)};
  // Reads the face through `font`, because `choice` has just been moved from.
  const FontMetrics& metrics = font.choice.face->Metrics();
  font.logFont.lfHeight = metrics.height;
  font.logFont.lfWidth = metrics.averageWidth;
  font.logFont.lfWeight = metrics.weight;
  font.logFont.lfPitchAndFamily = metrics.fixedPitch ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS);
  std::strncpy(font.logFont.lfFaceName, font.choice.faceName.c_str(), LF_FACESIZE - 1);
  return font;
}

void AddStockObjects(Table& table) {
  auto add = [&](int index, GdiObject object) { table.stock[index] = Insert(table, std::move(object)); };
  auto addFont = [&](int index, FontChoice (*choose)()) {
    table.stock[index] = FreeHandle(table);
    table.unchosenFonts[index] = choose;
  };
  add(WHITE_BRUSH, BrushObject{BS_SOLID, RGB(255, 255, 255)});
  add(LTGRAY_BRUSH, BrushObject{BS_SOLID, RGB(192, 192, 192)});
  add(GRAY_BRUSH, BrushObject{BS_SOLID, RGB(128, 128, 128)});
  add(DKGRAY_BRUSH, BrushObject{BS_SOLID, RGB(64, 64, 64)});
  add(BLACK_BRUSH, BrushObject{BS_SOLID, RGB(0, 0, 0)});
  add(NULL_BRUSH, BrushObject{BS_NULL, 0});
  add(WHITE_PEN, PenObject{PS_SOLID, 1, RGB(255, 255, 255)});
  add(BLACK_PEN, PenObject{PS_SOLID, 1, RGB(0, 0, 0)});
  add(NULL_PEN, PenObject{PS_NULL, 1, 0});
  addFont(OEM_FIXED_FONT, FixedFont);
  addFont(ANSI_FIXED_FONT, FixedFont);
  addFont(ANSI_VAR_FONT, VariableFont);
  addFont(SYSTEM_FONT, SystemFont);
  addFont(DEVICE_DEFAULT_FONT, SystemFont);
  addFont(SYSTEM_FIXED_FONT, FixedFont);
  // A new memory DC holds a one-pixel monochrome bitmap until the program selects its own.
  BitmapObject defaultBitmap{Surface{}, true};
  defaultBitmap.surface.Resize(1, 1, 0x000000);
  table.defaultBitmap = Insert(table, std::move(defaultBitmap));
}

// Made with the stock objects in it.
struct StockedTable {
  Table table;
  StockedTable() { AddStockObjects(table); }
};

Table& Objects() { return Gdi().objects.Get<StockedTable>().table; }

}  // namespace

HANDLE AddObject(GdiObject object) { return Insert(Objects(), std::move(object)); }

namespace {

// A stock font is built here under the handle reserved for it, so programs that already hold the
// handle see no change.
GdiObject* FindInTable(Table& table, HANDLE handle) {
  auto found = table.objects.find(handle);
  if (found != table.objects.end()) return &found->second;
  const auto stock = std::find(table.stock.begin(), table.stock.end(), handle);
  if (handle == 0 || stock == table.stock.end()) return nullptr;
  auto& choose = table.unchosenFonts[static_cast<std::size_t>(stock - table.stock.begin())];
  if (choose == nullptr) return nullptr;
  // Empties the slot before the call, so a font is chosen once; later lookups find it in the map.
  const FontChoice choice = std::exchange(choose, nullptr)();
  return &table.objects.emplace(handle, StockFont(choice)).first->second;
}

}  // namespace

GdiObject* FindAnyObject(HANDLE handle) {
  Table& table = Objects();
  if (GdiObject* recent = table.recent.Find(handle)) return recent;
  GdiObject* found = FindInTable(table, handle);
  // A miss is not remembered, since the same number may be given to an object later.
  if (found != nullptr) table.recent.Remember(handle, found);
  return found;
}

bool IsStockObject(HANDLE handle) {
  const Table& table = Objects();
  return handle != 0 && (handle == table.defaultBitmap || IsStockHandle(table, handle));
}

bool RemoveObject(HANDLE handle) {
  if (IsStockObject(handle)) return false;
  Table& table = Objects();
  table.recent.Forget(handle);
  return table.objects.erase(handle) > 0;
}

HGDIOBJ StockObject(int index) {
  if (index < 0 || index >= kStockCount) return 0;
  return HGDIOBJ(Objects().stock[index]);
}

HBITMAP DefaultBitmap() { return HBITMAP(Objects().defaultBitmap); }

// DCs live in the object table with the other objects.
DeviceContext* FindDC(HDC dc) { return FindObject<DeviceContext>(dc); }

// The DC keeps a raw pointer to the surface inside the bitmap object, so the bitmap must not be
// removed while it is attached. The visible region becomes the whole bitmap, and the painter is
// synced last, when the new surface and region are in place.
void AttachBitmap(DeviceContext& dc, HBITMAP handle, BitmapObject& bitmap) {
  dc.bitmap = handle;
  dc.surface = &bitmap.surface;
  dc.visible = Region(RECT{0, 0, bitmap.surface.width, bitmap.surface.height});
  SyncPainter(dc);
}

}  // namespace gdi
