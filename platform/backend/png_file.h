// Snapshots of the screen, and icons, as PNG files, and reading back the two forms written here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "backend/surface.h"

namespace host {

// Writes `surface` as an 8-bit RGB PNG; false (and no file left behind) when it cannot be written.
bool WritePng(const host::Surface& surface, const std::string& path);

// Writes `argb` (rows top to bottom, 0xAARRGGBB) as an 8-bit RGBA PNG; false (and no file left
// behind) when it cannot be written.
bool WritePngWithAlpha(int width, int height, const std::vector<std::uint32_t>& argb, const std::string& path);

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;  // rows top to bottom, 0xAARRGGBB
};

// Reads what the two writers above write: an 8-bit RGB or RGBA PNG, not interlaced, with any
// row filter; an RGB image is opaque. Anything else (another colour type or depth, interlacing,
// an image over 16M pixels, bytes damaged or cut off anywhere up to its end) is nothing.
std::optional<PngImage> ReadPngBytes(std::span<const std::uint8_t> bytes);
// The same for a file; nothing for a file that cannot be read or is larger than any such image.
std::optional<PngImage> ReadPngFile(const std::string& path);

}  // namespace host
