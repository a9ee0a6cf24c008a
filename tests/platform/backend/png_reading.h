// Reads a PNG file back into a surface, so that tests compare what was written pixel by pixel.
#pragma once

#include <png.h>

#include <string>
#include <vector>

#include "backend/surface.h"

namespace host {

// An empty surface when the file cannot be read as a PNG.
inline host::Surface ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  host::Surface surface;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return surface;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return surface;
  surface.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
  for (std::size_t i = 0; i < surface.Pixels().size(); ++i) {
    surface.Pixels()[i] = (host::Pixel{rgb[i * 3]} << 16) | (host::Pixel{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2];
  }
  return surface;
}

}  // namespace host
