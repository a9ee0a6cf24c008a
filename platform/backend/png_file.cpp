/*
 * Turns pixels into 8-bit PNG files and back through libpng. The writers unpack pixels into colour
 * bytes, which WriteImage divides into rows and WriteRows passes to libpng. Reading runs the other
 * way: ReadPngFile loads the file whole, Decode checks the header and fills a byte buffer, and
 * ReadPngBytes packs that into pixels. Errors inside libpng jump back into WriteRows or Decode,
 * which free its structures and return false.
 */
#include "backend/png_file.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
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
  // setjmp gives 0 when first called and non-zero when libpng jumps back, so one branch cleans up
  // after a failed allocation and after any later error.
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
  // At width 10 and 3 channels, row 2 starts at byte 60. The cast makes the product a size_t, so a
  // large image does not overflow int.
  for (int y = 0; y < height; ++y) rows[y] = &bytes[static_cast<std::size_t>(y) * width * channels];
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool written = WriteRows(file.get(), width, height, colorType, rows);
  // Closing flushes the last buffered bytes, so a full disk may show only here. release() keeps
  // the deleter from closing the file a second time.
  const bool closed = std::fclose(file.release()) == 0;
  if (written && closed) return true;
  std::remove(path.c_str());
  return false;
}

// No screen is wider or taller, and no image larger, than these; a file claiming more is refused
// before anything is allocated for it.
constexpr png_uint_32 kLargestSide = 16384;
// The side limit alone is not enough: 16384 x 16384 is 268,435,456 pixels, sixteen times this.
constexpr std::size_t kMostPixels = std::size_t{16} * 1024 * 1024;
// Far more than the largest image compresses to.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{128} * 1024 * 1024;

struct ByteSource {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

void ReadFromSource(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<ByteSource*>(png_get_io_ptr(png));
  // `at` never passes the size, so the subtraction cannot wrap. png_error does not return, so the
  // copy below stays inside the bytes.
  if (count > source->bytes.size() - source->at) png_error(png, "cut off");
  std::memcpy(out, source->bytes.data() + source->at, count);
  source->at += count;
}

// Takes the place of libpng's own handler, which would print the message, and lands at the setjmp
// in Decode.
[[noreturn]] void Refuse(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

struct DecodedImage {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int channels = 0;
  std::vector<png_byte> bytes;  // the rows one after another
  std::vector<png_bytep> rows;
};

// libpng reports errors by longjmp; the only objects with destructors are the caller's.
bool Decode(ByteSource& source, DecodedImage& image) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Refuse, IgnoreWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, ReadFromSource);
  // Must come before png_read_info, which then fails on a header with larger sides.
  png_set_user_limits(png, kLargestSide, kLargestSide);
  png_read_info(png, info);
  int depth = 0;
  int colorType = 0;
  int interlace = 0;
  png_get_IHDR(png, info, &image.width, &image.height, &depth, &colorType, &interlace, nullptr, nullptr);
  const bool written = depth == 8 && interlace == PNG_INTERLACE_NONE &&
                       (colorType == PNG_COLOR_TYPE_RGB || colorType == PNG_COLOR_TYPE_RGB_ALPHA);
  // Raised as a libpng error so that it leaves through the same clean-up as damaged data, before
  // the pixel buffer is allocated.
  if (!written || std::size_t{image.width} * image.height > kMostPixels) png_error(png, "not a form written here");
  image.channels = colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 3;
  const std::size_t rowBytes = std::size_t{image.width} * image.channels;
  image.bytes.resize(rowBytes * image.height);
  image.rows.resize(image.height);
  // The rows point into `bytes`, which must not be resized from here on.
  for (png_uint_32 y = 0; y < image.height; ++y) image.rows[y] = &image.bytes[y * rowBytes];
  png_read_image(png, image.rows.data());
  // Reads on to the closing chunk, so a file cut off after its last pixel row fails too.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

std::optional<PngImage> ReadPngBytes(std::span<const std::uint8_t> bytes) {
  ByteSource source{bytes};
  DecodedImage decoded;
  if (!Decode(source, decoded)) return std::nullopt;
  PngImage image{static_cast<int>(decoded.width), static_cast<int>(decoded.height), {}};
  image.argb.reserve(std::size_t{decoded.width} * decoded.height);
  for (std::size_t at = 0; at < decoded.bytes.size(); at += decoded.channels) {
    const png_byte* p = &decoded.bytes[at];
    const std::uint32_t alpha = decoded.channels == 4 ? p[3] : 0xFF;
    // RGB bytes 10 20 30 (hex) become 0xFF102030; with a fourth byte of 80 they become 0x80102030.
    image.argb.push_back((alpha << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
  }
  return image;
}

std::optional<PngImage> ReadPngFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kLargestFile) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  // read fails when fewer bytes arrive than the size promised. An empty file passes here and is
  // refused at libpng's first request for bytes.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return ReadPngBytes(bytes);
}

bool WritePng(const host::Surface& surface, const std::string& path) {
  if (surface.width <= 0 || surface.height <= 0) return false;
  std::vector<png_byte> rgb;
  rgb.reserve(static_cast<std::size_t>(surface.width) * surface.height * 3);
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      const host::Pixel pixel = surface.At(x, y);
      // Each cast keeps the low 8 bits: 0x00102030 gives 10, 20, 30, and the top byte is dropped.
      rgb.insert(rgb.end(), {static_cast<png_byte>(pixel >> 16), static_cast<png_byte>(pixel >> 8),
                             static_cast<png_byte>(pixel)});
    }
  }
  return WriteImage(path, surface.width, surface.height, PNG_COLOR_TYPE_RGB, 3, rgb);
}

bool WritePngWithAlpha(int width, int height, const std::vector<std::uint32_t>& argb, const std::string& path) {
  // The exact size match keeps the row pointers made in WriteImage inside the buffer.
  if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * height) return false;
  std::vector<png_byte> rgba;
  rgba.reserve(argb.size() * 4);
  for (const std::uint32_t pixel : argb) {
    // PNG stores alpha last, so 0x80102030 is written as 10 20 30 80.
    rgba.insert(rgba.end(), {static_cast<png_byte>(pixel >> 16), static_cast<png_byte>(pixel >> 8),
                             static_cast<png_byte>(pixel), static_cast<png_byte>(pixel >> 24)});
  }
  return WriteImage(path, width, height, PNG_COLOR_TYPE_RGBA, 4, rgba);
}

}  // namespace host
