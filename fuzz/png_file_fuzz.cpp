// Any bytes as a PNG file, as Program Manager reads the icons a program exported. What must
// hold: an image read has a size and a pixel for each place in it, and written back as the
// platform writes icons it reads back as the same pixels.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "backend/png_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto image = host::ReadPngBytes(std::span(data, size));
  if (!image) return 0;
  if (image->width <= 0 || image->height <= 0 ||
      image->argb.size() != static_cast<std::size_t>(image->width) * image->height)
    std::abort();
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("png_file_fuzz_" + std::to_string(getpid()) + ".png")).string();
  if (!host::WritePngWithAlpha(image->width, image->height, image->argb, path)) std::abort();
  const auto again = host::ReadPngFile(path);
  if (!again || again->width != image->width || again->height != image->height || again->argb != image->argb)
    std::abort();
  return 0;
}
