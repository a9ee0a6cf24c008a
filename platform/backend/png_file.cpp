#include "backend/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace host {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports errors by longjmp; everything with a destructor lives outside that frame.
bool WriteRows(std::FILE* file, int width, int height, int colorType, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// `bytes` holds the rows one after another, `channels` bytes a pixel.
bool WriteImage(const std::string& path, int width, int height, int colorType, int channels,
                std::vector<png_byte>& bytes) {
  std::vector<png_bytep> rows(height);
  for (int y = 0; y < height; ++y) rows[y] = &bytes[static_cast<std::size_t>(y) * width * channels];
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool written = WriteRows(file.get(), width, height, colorType, rows);
  const bool closed = std::fclose(file.release()) == 0;
  if (written && closed) return true;
  std::remove(path.c_str());
  return false;
}

}  // namespace

bool WritePng(const host::Surface& surface, const std::string& path) {
  if (surface.width <= 0 || surface.height <= 0) return false;
  std::vector<png_byte> rgb;
  rgb.reserve(static_cast<std::size_t>(surface.width) * surface.height * 3);
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      const host::Pixel pixel = surface.At(x, y);
      rgb.insert(rgb.end(), {static_cast<png_byte>(pixel >> 16), static_cast<png_byte>(pixel >> 8),
                             static_cast<png_byte>(pixel)});
    }
  }
  return WriteImage(path, surface.width, surface.height, PNG_COLOR_TYPE_RGB, 3, rgb);
}

bool WritePngWithAlpha(int width, int height, const std::vector<std::uint32_t>& argb, const std::string& path) {
  if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * height) return false;
  std::vector<png_byte> rgba;
  rgba.reserve(argb.size() * 4);
  for (const std::uint32_t pixel : argb) {
    rgba.insert(rgba.end(), {static_cast<png_byte>(pixel >> 16), static_cast<png_byte>(pixel >> 8),
                             static_cast<png_byte>(pixel), static_cast<png_byte>(pixel >> 24)});
  }
  return WriteImage(path, width, height, PNG_COLOR_TYPE_RGBA, 4, rgba);
}

}  // namespace host
