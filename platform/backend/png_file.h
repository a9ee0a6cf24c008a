// Snapshots of the screen as PNG files.
#pragma once

#include <string>

#include "backend/surface.h"

namespace host {

// Writes `surface` as an 8-bit RGB PNG; false (and no file left behind) when it cannot be written.
bool WritePng(const host::Surface& surface, const std::string& path);

}  // namespace host
