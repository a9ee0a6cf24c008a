// Bitmaps, pixels and block transfers.
#include <algorithm>
#include <cstring>
#include <vector>

#include "gdi/drawing_tools.h"

using namespace gdi;

namespace {

// Pixels are 0xRRGGBB. Monochrome surfaces hold just this value and 0.
constexpr Pixel kWhite = 0xFFFFFF;

// Rounds a row up to whole 16-bit words: 17 monochrome pixels take 4 bytes, and 3 colour pixels
// take 10 for their 9 bytes of data.
int RowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 15) / 16 * 2; }

bool IsMonochrome(UINT planes, UINT bitsPerPixel) { return planes * bitsPerPixel == 1; }

// Monochrome bitmaps hold black (bit 0) and white (bit 1); colour bitmaps are read and written
// as 24-bit blue, green, red triples, each row padded to a whole number of 16-bit words.
void ReadBits(BitmapObject& bitmap, const BYTE* bits, std::size_t size) {
  Surface& s = bitmap.surface;
  const int bitsPerPixel = bitmap.monochrome ? 1 : 24;
  const std::size_t rowBytes = static_cast<std::size_t>(RowBytes(s.width, bitsPerPixel));
  // Only rows that lie wholly within `size` are read; the rows after them keep their pixels.
  for (int y = 0; y < s.height && (static_cast<std::size_t>(y) + 1) * rowBytes <= size; ++y) {
    const BYTE* row = bits + static_cast<std::size_t>(y) * rowBytes;
    for (int x = 0; x < s.width; ++x) {
      if (bitmap.monochrome) {
        // The leftmost pixel is the highest bit of its byte.
        s.At(x, y) = ((row[x / 8] >> (7 - x % 8)) & 1) ? kWhite : 0;
      } else {
        const BYTE* p = row + static_cast<std::ptrdiff_t>(x) * 3;
        s.At(x, y) = (static_cast<Pixel>(p[2]) << 16) | (static_cast<Pixel>(p[1]) << 8) | p[0];
      }
    }
  }
}

// The reverse of ReadBits, in the same layout, with padding bits and bytes left at zero.
std::vector<BYTE> WriteBits(const BitmapObject& bitmap) {
  const Surface& s = bitmap.surface;
  const int bitsPerPixel = bitmap.monochrome ? 1 : 24;
  const std::size_t rowBytes = static_cast<std::size_t>(RowBytes(s.width, bitsPerPixel));
  std::vector<BYTE> bits(rowBytes * static_cast<std::size_t>(s.height), 0);
  for (int y = 0; y < s.height; ++y) {
    BYTE* row = bits.data() + static_cast<std::size_t>(y) * rowBytes;
    for (int x = 0; x < s.width; ++x) {
      const Pixel pixel = s.At(x, y);
      if (bitmap.monochrome) {
        // Tests for exact white, which is why whatever draws on a monochrome surface has to reduce
        // its colours to black or white first.
        if (pixel == kWhite) row[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
      } else {
        BYTE* p = row + static_cast<std::ptrdiff_t>(x) * 3;
        p[0] = static_cast<BYTE>(pixel);
        p[1] = static_cast<BYTE>(pixel >> 8);
        p[2] = static_cast<BYTE>(pixel >> 16);
      }
    }
  }
  return bits;
}

// Larger than any screen by far; a bitmap beyond it is refused rather than exhausting memory.
constexpr long long kMaxBitmapPixels = 16LL * 1024 * 1024;

HBITMAP NewBitmap(int width, int height, bool monochrome) {
  // Multiplied in 64 bits, so 65536 by 65536 cannot wrap round to a small number. 4096 by 4096 is
  // exactly at the limit and is accepted.
  if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxBitmapPixels) return 0;
  BitmapObject bitmap{Surface{}, monochrome};
  // A new monochrome bitmap starts black, a colour one white.
  bitmap.surface.Resize(width, height, monochrome ? 0 : kWhite);
  return HBITMAP(AddObject(std::move(bitmap)));
}

// Only a memory DC can be monochrome, through its selected bitmap; any other DC, or a bitmap
// handle that finds no object, counts as colour.
bool DrawsOnMonochrome(const DeviceContext& dc) {
  const BitmapObject* bitmap = dc.memory ? FindObject<BitmapObject>(dc.bitmap) : nullptr;
  return bitmap && bitmap->monochrome;
}

// Weighs red, green and blue 30, 59 and 11 parts in 100. Pure green comes to 150 and turns white;
// pure red comes to 76 and turns black.
Pixel ToMonochrome(Pixel pixel) {
  const int luminance = (((pixel >> 16) & 0xFF) * 30 + ((pixel >> 8) & 0xFF) * 59 + (pixel & 0xFF) * 11) / 100;
  return luminance >= 128 ? kWhite : 0;
}

// The source pixels of a transfer, scaled to the destination's size and converted to its kind:
// a monochrome source turns black into the destination's text colour and white into its
// background colour; a colour source seen by a monochrome destination is white where it has the
// source's background colour. Only the destination pixels in `needed` (indexes into the
// destination rectangle) are read, so a huge rectangle costs no more than the visible part.
struct SourcePixels {
  RECT needed{};
  std::vector<Pixel> pixels;
  std::vector<bool> present;  // false where the source rectangle leaves its surface

  // Takes a position within the destination rectangle, which must lie inside `needed`, and gives
  // its row-by-row place in both vectors.
  std::size_t Index(int i, int j) const {
    return static_cast<std::size_t>(j - needed.top) * static_cast<std::size_t>(needed.right - needed.left) +
           static_cast<std::size_t>(i - needed.left);
  }
};

SourcePixels ReadSource(const DeviceContext& dest, const DeviceContext& source, const RECT& area, int width,
                        int height, const RECT& needed) {
  const std::size_t count = static_cast<std::size_t>(needed.right - needed.left) * (needed.bottom - needed.top);
  SourcePixels result{needed, std::vector<Pixel>(count), std::vector<bool>(count)};
  const Surface* surface = source.surface;
  // Every `present` flag is still false here, so the transfer leaves the destination unchanged.
  if (!surface) return result;
  const POINT origin = source.painter.Origin();
  const bool sourceMono = DrawsOnMonochrome(source);
  const bool destMono = DrawsOnMonochrome(dest);
  const Pixel text = PixelFromColor(dest.state.textColor);
  const Pixel background = PixelFromColor(dest.state.backgroundColor);
  const Pixel sourceBackground = PixelFromColor(source.state.backgroundColor);
  const long long areaWidth = area.right - area.left;
  const long long areaHeight = area.bottom - area.top;
  for (int j = needed.top; j < needed.bottom; ++j) {
    // Takes the nearest source row at or before the scaled position, without blending: 2 source
    // rows stretched over 4 give 0, 0, 1, 1, and 4 shrunk to 2 give 0 and 2. The product is taken
    // in 64 bits so that large rectangles do not overflow.
    const int sy = origin.y + area.top + static_cast<int>(j * areaHeight / height);
    for (int i = needed.left; i < needed.right; ++i) {
      const int sx = origin.x + area.left + static_cast<int>(i * areaWidth / width);
      if (!surface->Contains(sx, sy)) continue;
      Pixel pixel = surface->At(sx, sy);
      // When both sides are of the same kind neither line applies and the pixel passes unchanged.
      if (sourceMono && !destMono) pixel = pixel == kWhite ? background : text;
      if (!sourceMono && destMono) pixel = pixel == sourceBackground ? kWhite : 0;
      result.pixels[result.Index(i, j)] = pixel;
      result.present[result.Index(i, j)] = true;
    }
  }
  return result;
}

// The common path of BitBlt, StretchBlt and PatBlt. It walks the visible parts twice: first to
// learn how much of the rectangle shows, so that only those source pixels are sampled, then to
// combine source, brush and destination for each pixel.
BOOL Transfer(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, RECT sourceArea, DWORD rop) {
  DeviceContext* dest = FindDC(destHandle);
  if (!dest) return FALSE;
  const std::uint8_t table = TernaryFromBlitCode(rop);
  // An operation that ignores the source needs no valid source handle, which is how PatBlt can
  // pass 0.
  const bool usesSource = TernaryUsesSource(table);
  const DeviceContext* source = usesSource ? FindDC(sourceHandle) : nullptr;
  if (usesSource && !source) return FALSE;
  // Turns a negative extent into the same rectangle measured from its other edge: x 100 with width
  // -20 becomes x 80 with width 20.
  if (width < 0) {
    x += width;
    width = -width;
  }
  if (height < 0) {
    y += height;
    height = -height;
  }
  const POINT origin = dest->painter.Origin();
  const RECT target{x + origin.x, y + origin.y, x + origin.x + width, y + origin.y + height};
  // Starts inside out, so the first visible part sets all four edges. If no part is visible it
  // stays that way, and the call succeeds without drawing.
  RECT reached{target.right, target.bottom, target.left, target.top};
  dest->painter.ForEachVisiblePart(target, [&](const RECT& part) {
    reached = RECT{std::min(reached.left, part.left), std::min(reached.top, part.top),
                   std::max(reached.right, part.right), std::max(reached.bottom, part.bottom)};
  });
  if (reached.left >= reached.right || reached.top >= reached.bottom) return TRUE;
  // Relative to the target's corner: if the target starts at 10 and columns 15 to 30 are reached,
  // `needed` runs from 5 to 20.
  const RECT needed{reached.left - target.left, reached.top - target.top, reached.right - target.left,
                    reached.bottom - target.top};
  // The source is copied out in full before any pixel is written, so a transfer within one surface
  // does not read back its own output where the two rectangles overlap.
  const SourcePixels pixels = source ? ReadSource(*dest, *source, sourceArea, width, height, needed) : SourcePixels{};
  Pattern storage;
  const Ink brush = BrushInk(*dest, SelectedBrush(*dest), table, storage);
  const bool mono = DrawsOnMonochrome(*dest);
  Surface& surface = *dest->painter.Target();
  dest->painter.ForEachVisiblePart(target, [&](const RECT& part) {
    for (int sy = part.top; sy < part.bottom; ++sy) {
      for (int sx = part.left; sx < part.right; ++sx) {
        Pixel src = 0;
        if (source) {
          const std::size_t index = pixels.Index(sx - target.left, sy - target.top);
          // Where the source rectangle leaves its surface, the destination pixel is kept, whatever
          // the operation.
          if (!pixels.present[index]) continue;
          src = pixels.pixels[index];
        }
        // The pattern is looked up by surface position, not by position in the rectangle, so
        // neighbouring fills with the same brush join up.
        const Pixel pattern = brush.pattern ? brush.PatternAt(sx, sy) : brush.color;
        const Pixel result = ApplyTernary(table, pattern, src, surface.At(sx, sy));
        // Operations can yield any colour, but a monochrome surface must hold only black and
        // white.
        surface.At(sx, sy) = mono ? ToMonochrome(result) : result;
      }
    }
  });
  return TRUE;
}

}  // namespace

// Accepts only 1 bit or 24 bits per pixel over all planes; 4 planes of 1 bit, for instance, get 0.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  const bool monochrome = IsMonochrome(planes, bitsPerPixel);
  if (!monochrome && planes * bitsPerPixel != 24) return 0;
  const HBITMAP handle = NewBitmap(width, height, monochrome);
  // `bits` must hold every row, padding included, as its length is worked out from the dimensions
  // alone. Without `bits` the bitmap keeps its starting fill.
  if (handle && bits) {
    BitmapObject* bitmap = FindObject<BitmapObject>(handle);
    ReadBits(*bitmap, static_cast<const BYTE*>(bits),
             static_cast<std::size_t>(RowBytes(width, monochrome ? 1 : 24)) * static_cast<std::size_t>(height));
  }
  return handle;
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap) {
  if (!bitmap) return 0;
  return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

// As documented, a bitmap compatible with a memory DC is of the kind of the bitmap selected in it,
// which for a new memory DC is monochrome.
HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc) return 0;
  return NewBitmap(width, height, DrawsOnMonochrome(*dc));
}

LONG SetBitmapBits(HBITMAP handle, DWORD size, const void* bits) {
  BitmapObject* bitmap = FindObject<BitmapObject>(handle);
  if (!bitmap || !bits) return 0;
  ReadBits(*bitmap, static_cast<const BYTE*>(bits), size);
  // The count is held at the bitmap's full size in bytes; WriteBits is called only to learn that
  // size.
  return static_cast<LONG>(std::min<std::size_t>(size, WriteBits(*bitmap).size()));
}

// Copies as much as fits in `size`, which may end in the middle of a row, and returns the number
// of bytes copied.
LONG GetBitmapBits(HBITMAP handle, LONG size, void* bits) {
  const BitmapObject* bitmap = FindObject<BitmapObject>(handle);
  if (!bitmap || !bits || size <= 0) return 0;
  const std::vector<BYTE> all = WriteBits(*bitmap);
  const std::size_t copied = std::min(all.size(), static_cast<std::size_t>(size));
  std::memcpy(bits, all.data(), copied);
  return static_cast<LONG>(copied);
}

// Source and destination have the same size, so Transfer's scaling comes out one to one.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  return Transfer(dest, x, y, width, height, source, RECT{sourceX, sourceY, sourceX + width, sourceY + height}, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop) {
  return Transfer(dest, x, y, width, height, source,
                  RECT{sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight}, rop);
}

// An operation that needs a source is refused, since there is none to give it.
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  if (TernaryUsesSource(TernaryFromBlitCode(rop))) return FALSE;
  return Transfer(dc, x, y, width, height, 0, RECT{}, rop);
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
  DeviceContext* dc = FindDC(handle);
  // Reading the pixel first tests whether the point can be reached at all; if not, nothing is
  // drawn.
  if (!dc || !dc->painter.GetPixel(x, y)) return CLR_INVALID;
  Ink ink;
  ink.color = DrawsOnMonochrome(*dc) ? ToMonochrome(PixelFromColor(color)) : PixelFromColor(color);
  dc->painter.PutPixel(x, y, ink);
  // Returns the colour stored, not the one asked for: pure green on a monochrome bitmap comes back
  // as white.
  return RGB(static_cast<BYTE>(ink.color >> 16), static_cast<BYTE>(ink.color >> 8), static_cast<BYTE>(ink.color));
}

COLORREF GetPixel(HDC handle, int x, int y) {
  const DeviceContext* dc = FindDC(handle);
  if (!dc) return CLR_INVALID;
  const std::optional<Pixel> pixel = dc->painter.GetPixel(x, y);
  if (!pixel) return CLR_INVALID;
  // A Pixel has red in its high byte and a COLORREF has it in the low one, so the channels are
  // taken apart and put together again.
  return RGB(static_cast<BYTE>(*pixel >> 16), static_cast<BYTE>(*pixel >> 8), static_cast<BYTE>(*pixel));
}
