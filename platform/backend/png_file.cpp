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
bool WriteRows(std::FILE* file, int width, int height, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const host::Surface& surface, const std::string& path) {
  if (surface.width <= 0 || surface.height <= 0) return false;
  std::vector<png_byte> rgb(static_cast<std::size_t>(surface.width) * surface.height * 3);
  std::vector<png_bytep> rows(surface.height);
  for (int y = 0; y < surface.height; ++y) {
    rows[y] = &rgb[static_cast<std::size_t>(y) * surface.width * 3];
    for (int x = 0; x < surface.width; ++x) {
      const host::Pixel pixel = surface.At(x, y);
      rows[y][x * 3] = static_cast<png_byte>(pixel >> 16);
      rows[y][x * 3 + 1] = static_cast<png_byte>(pixel >> 8);
      rows[y][x * 3 + 2] = static_cast<png_byte>(pixel);
    }
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool written = WriteRows(file.get(), surface.width, surface.height, rows);
  const bool closed = std::fclose(file.release()) == 0;
  if (written && closed) return true;
  std::remove(path.c_str());
  return false;
}

}  // namespace host
