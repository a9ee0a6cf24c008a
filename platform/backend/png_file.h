// Snapshots of the screen, and icons, as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/surface.h"

namespace host {

// Writes `surface` as an 8-bit RGB PNG; false (and no file left behind) when it cannot be written.
bool WritePng(const host::Surface& surface, const std::string& path);

// Writes `argb` (rows top to bottom, 0xAARRGGBB) as an 8-bit RGBA PNG; false (and no file left
// behind) when it cannot be written.
bool WritePngWithAlpha(int width, int height, const std::vector<std::uint32_t>& argb, const std::string& path);

}  // namespace host
