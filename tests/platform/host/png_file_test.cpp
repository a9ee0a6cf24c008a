/*
 * Writes small surfaces as PNG files and decodes them with libpng directly, so the writer is not
 * tested against a reader of its own. A place that cannot be written has to be reported by the
 * return value.
 */
#include "host/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

namespace host {
namespace {

// On failure the surface comes back before it is given a size, and the size checks of the caller
// then fail.
gdi::Surface ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  gdi::Surface surface;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return surface;
  // Set between the two libpng calls: it makes libpng convert to three bytes a pixel, and
  // PNG_IMAGE_SIZE depends on it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return surface;
  surface.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
  for (std::size_t i = 0; i < surface.pixels.size(); ++i) {
    // The bytes 0x12, 0x34, 0x56 become 0x123456, red highest.
    surface.pixels[i] = (gdi::Pixel{rgb[i * 3]} << 16) | (gdi::Pixel{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2];
  }
  return surface;
}

TEST(PngFile, ReadsBackThePixelsWritten) {
  gdi::Surface surface;
  surface.Resize(3, 2);
  // Pure red, green and blue show swapped channels, and unequal sides show swapped dimensions.
  surface.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};
  const std::string path = (std::filesystem::temp_directory_path() / "host_png_file_test.png").string();
  ASSERT_TRUE(WritePng(surface, path));
  const gdi::Surface read = ReadPng(path);
  std::filesystem::remove(path);
  EXPECT_EQ(read.width, 3);
  EXPECT_EQ(read.height, 2);
  EXPECT_EQ(read.pixels, surface.pixels);
}

TEST(PngFile, ReportsAPlaceThatCannotBeWritten) {
  gdi::Surface surface;
  surface.Resize(2, 2);
  EXPECT_FALSE(WritePng(surface, "/nonexistent-directory/snapshot.png"));
}

}  // namespace
}  // namespace host
