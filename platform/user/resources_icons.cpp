/*
 * Makes icon pixels from three sources: pictures drawn in code for the system's icons, the
 * character rows of declared icons, and the bit arrays given to CreateIcon. All of them end as an
 * IconImage in one handle table, from which drawing and the host conversion read. Icons that are
 * loaded are also entered in a map by source, which makes a second load return the first handle
 * and keeps DestroyIcon from freeing them. Cursors own no data here: a cursor handle is just an
 * index into a fixed list of ids.
 */
#include "user/resources_icons.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "user/resources.h"
#include "user/resources_internal.h"
#include "user/user_state.h"

namespace resources {
namespace {

constexpr int kIconSize = 32;

using Glyph = std::array<std::string_view, 7>;
// Each glyph is seven rows of five characters; Mark reads exactly five columns of each row, so a
// shorter string would be read past its end.
constexpr Glyph kCross = {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"};
constexpr Glyph kQuestion = {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."};
constexpr Glyph kExclamation = {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."};
constexpr Glyph kInformation = {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."};

// Draws a system icon in chained steps, later ones painting over earlier ones. Pixels no step
// touches stay nullopt, which means transparent.
class Canvas {
 public:
  Canvas() {
    image_.width = kIconSize;
    image_.height = kIconSize;
    image_.pixels.resize(kIconSize * kIconSize);
  }

  // A disc of `fill` with a one-pixel ring of `outline`, filling the icon.
  Canvas& Disc(COLORREF fill, COLORREF outline) {
    return Shape(fill, outline, [](int x, int y) {
      // Coordinates are doubled so that the centre, 15.5, becomes the whole number 31. The limits
      // are then squared diameters, 1024 outside and 784 inside: on row 15, x = 0 gives 961 + 1 =
      // 962, outline, and x = 2 gives 729 + 1 = 730, fill.
      const int dx = 2 * x - (kIconSize - 1);
      const int dy = 2 * y - (kIconSize - 1);
      return dx * dx + dy * dy;
    }, kIconSize * kIconSize, (kIconSize - 4) * (kIconSize - 4));
  }

  // A triangle standing on the icon's bottom edge, apex at the top.
  Canvas& Triangle(COLORREF fill, COLORREF outline) {
    for (int y = 1; y < kIconSize - 1; ++y) {
      // The half width grows by one every two rows: row 1 is the single pixel x = 16, and row 30
      // spans x = 1 to 31, still inside the icon.
      const int halfWidth = y / 2;
      for (int x = kIconSize / 2 - halfWidth; x <= kIconSize / 2 + halfWidth; ++x) {
        const bool edge = y == kIconSize - 2 || x <= kIconSize / 2 - halfWidth + 1 || x >= kIconSize / 2 + halfWidth - 1;
        Set(x, y, edge ? outline : fill);
      }
    }
    return *this;
  }

  // A window: a frame, a caption bar and a white inside.
  Canvas& Window(COLORREF frame, COLORREF caption) {
    for (int y = 2; y < kIconSize - 2; ++y) {
      for (int x = 1; x < kIconSize - 1; ++x) {
        const bool edge = y == 2 || y == kIconSize - 3 || x == 1 || x == kIconSize - 2;
        // The frame is tested first, so the caption colour covers rows 3 to 7 and white starts at
        // row 8.
        Set(x, y, edge ? frame : y < 8 ? caption : RGB(255, 255, 255));
      }
    }
    return *this;
  }

  // The glyph three times its size, centred across, its top at `top`.
  Canvas& Mark(const Glyph& glyph, COLORREF color, int top) {
    constexpr int kScale = 3;
    // The glyph is 15 pixels wide, so left is (32 - 15) / 2 = 8. It is 21 high, and since Set
    // checks no bounds, `top` must lie between 0 and 11.
    const int left = (kIconSize - 5 * kScale) / 2;
    for (int row = 0; row < static_cast<int>(glyph.size()); ++row) {
      for (int column = 0; column < 5; ++column) {
        if (glyph[row][column] != '#') continue;
        for (int dy = 0; dy < kScale; ++dy) {
          for (int dx = 0; dx < kScale; ++dx) Set(left + column * kScale + dx, top + row * kScale + dy, color);
        }
      }
    }
    return *this;
  }

  IconImage Image() const { return image_; }

 private:
  template <class Distance>
  Canvas& Shape(COLORREF fill, COLORREF outline, Distance distance, int outer, int inner) {
    for (int y = 0; y < kIconSize; ++y) {
      for (int x = 0; x < kIconSize; ++x) {
        const int d = distance(x, y);
        // Pixels at or beyond `outer` are left alone, so the corners around a disc stay
        // transparent.
        if (d < outer) Set(x, y, d < inner ? fill : outline);
      }
    }
    return *this;
  }

  void Set(int x, int y, COLORREF color) { image_.pixels[static_cast<std::size_t>(y) * kIconSize + x] = color; }

  IconImage image_;
};

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 128);

// The cases are the numbers of the IDI_* names; any other number gives nullopt, which LoadOnce
// turns into a null handle.
std::optional<IconImage> SystemIcon(WORD id) {
  switch (id) {
    case 32512: return Canvas().Window(kBlack, kBlue).Image();
    case 32513: return Canvas().Disc(RGB(192, 0, 0), kBlack).Mark(kCross, kWhite, 6).Image();
    case 32514: return Canvas().Disc(kWhite, kBlack).Mark(kQuestion, kBlue, 6).Image();
    case 32515: return Canvas().Triangle(RGB(255, 255, 0), kBlack).Mark(kExclamation, kBlack, 9).Image();
    case 32516: return Canvas().Disc(kWhite, kBlack).Mark(kInformation, kBlue, 6).Image();
    default: return std::nullopt;
  }
}

}  // namespace

IconImage DeclaredIconImage(const Icon& icon) {
  IconImage image;
  image.height = static_cast<int>(icon.rows.size());
  // Rows may differ in length. The longest sets the width, and the missing ends of shorter rows
  // stay transparent.
  for (const std::string& row : icon.rows) image.width = std::max(image.width, static_cast<int>(row.size()));
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const std::string& row = icon.rows[y];
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      const auto color = std::ranges::find(icon.palette, row[x], &IconColor::key);
      // A character without a palette entry leaves its pixel transparent.
      if (color != icon.palette.end()) image.pixels[static_cast<std::size_t>(y) * image.width + x] = color->color;
    }
  }
  return image;
}

namespace {

struct LoadedIconTable {
  HandleTable<IconImage, HICON> icons{0x5C00, 0x5DFF};
  // By their source (a declaration, or a system icon's number), so that loading one twice gives
  // the same handle.
  std::map<const void*, HICON> bySource;
};

LoadedIconTable& LoadedIconState() { return user::User().icons.Get<LoadedIconTable>(); }
HandleTable<IconImage, HICON>& Icons() { return LoadedIconState().icons; }
std::map<const void*, HICON>& LoadedIcons() { return LoadedIconState().bySource; }

HICON LoadOnce(const void* source, auto makeImage) {
  // A new source gets a null entry, which Find refuses because 0 is below the table's range, so
  // the image is made. If that fails or the table is full, the entry stays null and the next load
  // tries again.
  HICON& icon = LoadedIcons()[source];
  if (Icons().Find(icon) == nullptr) {
    std::optional<IconImage> image = makeImage();
    icon = image ? Icons().Add(std::move(*image)) : nullptr;
  }
  return icon;
}

// The system's cursors have handles only: the host shows its own pointer.
constexpr std::array<WORD, 11> kSystemCursors = {32512, 32513, 32514, 32515, 32516, 32640,
                                                 32641, 32642, 32643, 32644, 32645};
constexpr WORD kFirstCursorHandle = 0x5E00;

}  // namespace

const IconImage* IconPixels(HICON icon) { return Icons().Find(icon); }

host::HostIcon HostIconOf(const IconImage& image) {
  host::HostIcon hostIcon{image.width, image.height, {}};
  hostIcon.pixels.reserve(image.pixels.size());
  for (const std::optional<COLORREF>& pixel : image.pixels) {
    // Opaque pixels get 0xFF in the top byte, then red, green and blue, so kBlue becomes
    // 0xFF000080. Opaque black, 0xFF000000, thus stays distinct from a transparent 0.
    hostIcon.pixels.push_back(pixel ? 0xFF000000u | (std::uint32_t{GetRValue(*pixel)} << 16) |
                                          (std::uint32_t{GetGValue(*pixel)} << 8) | GetBValue(*pixel)
                                    : 0u);
  }
  return hostIcon;
}

std::optional<host::HostIcon> HostIconOf(HICON icon) {
  const IconImage* image = IconPixels(icon);
  if (image == nullptr) return std::nullopt;
  return HostIconOf(*image);
}

WORD SystemCursorId(HCURSOR cursor) {
  if (cursor == 0) return 0;
  // A handle below the first one wraps to a huge index, so the single comparison below catches
  // values on both sides of the range. For example, 0x5E01 gives index 1 and id 32513.
  const auto index = static_cast<std::size_t>(static_cast<WORD>(cursor) - kFirstCursorHandle);
  return index < kSystemCursors.size() ? kSystemCursors[index] : kSystemCursors[0];
}

}  // namespace resources

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
  if (name == nullptr) return 0;
  if (instance == 0) {
    if (!IS_INTRESOURCE(name)) return 0;
    const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    // With instance 0 the name is a number in pointer form, and that value itself serves as the
    // map key; a declared icon is keyed by its address.
    return resources::LoadOnce(name, [id] { return resources::SystemIcon(id); });
  }
  const resources::Icon* declared = resources::FindIcon(name);
  if (declared == nullptr) return 0;
  return resources::LoadOnce(declared, [declared] { return std::optional(resources::DeclaredIconImage(*declared)); });
}

HICON CreateIcon(HINSTANCE, int width, int height, BYTE planes, BYTE bitsPerPixel, const void* andBits,
                 const void* xorBits) {
  constexpr int kLargestIcon = 256;
  const int depth = planes * bitsPerPixel;
  // Sizes are limited before any arithmetic on them, which keeps the row and pixel counts small.
  if ((depth != 1 && depth != 24) || andBits == nullptr || xorBits == nullptr || width <= 0 || height <= 0 ||
      width > kLargestIcon || height > kLargestIcon)
    return 0;
  // Rounds a row up to whole 16-bit words: 17 pixels at 1 bit give 32 / 16 * 2 = 4 bytes, and 5
  // pixels at 24 bits give 135 / 16 * 2 = 16 bytes.
  const auto rowBytes = [width](int bits) { return static_cast<std::size_t>((width * bits + 15) / 16 * 2); };
  const auto* mask = static_cast<const BYTE*>(andBits);
  const auto* colors = static_cast<const BYTE*>(xorBits);
  resources::IconImage image{width, height, {}};
  image.pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const BYTE* maskRow = mask + y * rowBytes(1);
    const BYTE* colorRow = colors + y * rowBytes(depth);
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel is the highest bit of its byte: x = 10 is bit 5 of byte 1. A set mask
      // bit adds a transparent pixel.
      if ((maskRow[x / 8] >> (7 - x % 8)) & 1) {
        image.pixels.emplace_back();
      } else if (depth == 1) {
        image.pixels.emplace_back((colorRow[x / 8] >> (7 - x % 8)) & 1 ? resources::kWhite : resources::kBlack);
      } else {
        const BYTE* p = colorRow + static_cast<std::size_t>(x) * 3;
        image.pixels.emplace_back(RGB(p[2], p[1], p[0]));
      }
    }
  }
  // The icon is not entered among the loaded ones, and that is what lets DestroyIcon remove it.
  return resources::Icons().Add(std::move(image));
}

// Loaded icons are shared by everyone who loads them, as in Windows, so they stay.
BOOL DestroyIcon(HICON icon) {
  if (resources::IconPixels(icon) == nullptr) return FALSE;
  // A loaded icon still reports TRUE, though its pixels and handle stay in place.
  const bool loaded = std::ranges::any_of(resources::LoadedIcons(), [icon](const auto& entry) { return entry.second == icon; });
  if (!loaded) resources::Icons().Remove(icon);
  return TRUE;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  if (instance != 0 || name == nullptr || !IS_INTRESOURCE(name)) return 0;
  const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
  const auto known = std::ranges::find(resources::kSystemCursors, id);
  if (known == resources::kSystemCursors.end()) return 0;
  // The handle encodes the position in the list: 32640 is at index 5 and gives 0x5E05.
  // SystemCursorId reverses this, so the list's order must match in both.
  return static_cast<HCURSOR>(resources::kFirstCursorHandle + (known - resources::kSystemCursors.begin()));
}

BOOL DestroyCursor(HCURSOR cursor) {
  // Nothing is freed; the answer only says whether the value lies in the cursor range, 0x5E00 to
  // 0x5E0A.
  const auto value = static_cast<WORD>(cursor);
  return value >= resources::kFirstCursorHandle &&
                 value < resources::kFirstCursorHandle + resources::kSystemCursors.size()
             ? TRUE
             : FALSE;
}
