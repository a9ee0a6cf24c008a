#include "gdi/objects.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

namespace gdi {
namespace {

constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;

// Handles start above the small numbers, so that a system colour index + 1 passed where a brush
// is expected (as FillRect's callers do) is never taken for a GDI object.
constexpr HANDLE kFirstHandle = 0x40;

struct Table {
  std::unordered_map<HANDLE, GdiObject> objects;
  HANDLE next = kFirstHandle;
  std::array<HANDLE, kStockCount> stock{};
  HANDLE defaultBitmap = 0;
};

HANDLE Insert(Table& table, GdiObject object) {
  for (int tries = 0; tries < 0x10000; ++tries) {
    const HANDLE handle = table.next++;
    if (table.next == 0) table.next = kFirstHandle;
    if (handle >= kFirstHandle && !table.objects.contains(handle)) {
      table.objects.emplace(handle, std::move(object));
      return handle;
    }
  }
  return 0;
}

FontObject StockFont(FontChoice choice) {
  FontObject font{LOGFONT{}, std::move(choice)};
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
  add(WHITE_BRUSH, BrushObject{BS_SOLID, RGB(255, 255, 255)});
  add(LTGRAY_BRUSH, BrushObject{BS_SOLID, RGB(192, 192, 192)});
  add(GRAY_BRUSH, BrushObject{BS_SOLID, RGB(128, 128, 128)});
  add(DKGRAY_BRUSH, BrushObject{BS_SOLID, RGB(64, 64, 64)});
  add(BLACK_BRUSH, BrushObject{BS_SOLID, RGB(0, 0, 0)});
  add(NULL_BRUSH, BrushObject{BS_NULL, 0});
  add(WHITE_PEN, PenObject{PS_SOLID, 1, RGB(255, 255, 255)});
  add(BLACK_PEN, PenObject{PS_SOLID, 1, RGB(0, 0, 0)});
  add(NULL_PEN, PenObject{PS_NULL, 1, 0});
  add(OEM_FIXED_FONT, StockFont(FixedFont()));
  add(ANSI_FIXED_FONT, StockFont(FixedFont()));
  add(ANSI_VAR_FONT, StockFont(VariableFont()));
  add(SYSTEM_FONT, StockFont(SystemFont()));
  add(DEVICE_DEFAULT_FONT, StockFont(SystemFont()));
  add(SYSTEM_FIXED_FONT, StockFont(FixedFont()));
  // A new memory DC holds a one-pixel monochrome bitmap until the program selects its own.
  BitmapObject defaultBitmap{Surface{}, true};
  defaultBitmap.surface.Resize(1, 1, 0x000000);
  table.defaultBitmap = Insert(table, std::move(defaultBitmap));
}

Table& Objects() {
  static Table table = [] {
    Table created;
    AddStockObjects(created);
    return created;
  }();
  return table;
}

}  // namespace

HANDLE AddObject(GdiObject object) { return Insert(Objects(), std::move(object)); }

GdiObject* FindAnyObject(HANDLE handle) {
  Table& table = Objects();
  auto found = table.objects.find(handle);
  return found == table.objects.end() ? nullptr : &found->second;
}

bool IsStockObject(HANDLE handle) {
  const Table& table = Objects();
  return handle != 0 && (handle == table.defaultBitmap ||
                         std::find(table.stock.begin(), table.stock.end(), handle) != table.stock.end());
}

bool RemoveObject(HANDLE handle) {
  if (IsStockObject(handle)) return false;
  return Objects().objects.erase(handle) > 0;
}

HGDIOBJ StockObject(int index) {
  if (index < 0 || index >= kStockCount) return 0;
  return Objects().stock[index];
}

HBITMAP DefaultBitmap() { return Objects().defaultBitmap; }

}  // namespace gdi
