// Reads a PNG file the platform wrote back into a surface, so that tests compare what was
// written pixel by pixel.
#pragma once

#include <string>

#include "backend/png_file.h"
#include "backend/surface.h"

namespace host {

// An empty surface when the file cannot be read back.
inline host::Surface ReadPng(const std::string& path) {
  host::Surface surface;
  const auto image = ReadPngFile(path);
  if (!image) return surface;
  surface.Resize(image->width, image->height);
  for (std::size_t i = 0; i < surface.Pixels().size(); ++i) surface.Pixels()[i] = image->argb[i] & 0xFFFFFFu;
  return surface;
}

}  // namespace host
