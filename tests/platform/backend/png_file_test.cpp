/*
 * Checks the PNG writers and the reader against each other and the reader against files it must
 * refuse. Images written here have to come back with the same pixels, with and without
 * transparency. WriteForm uses libpng directly to make files with chosen filters and formats, so
 * the reader also meets input that the writers did not produce. The last test damages a good file
 * one step at a time.
 */
#include "backend/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "png_reading.h"

namespace host {
namespace {

// The path is the same on every run, so each test passes a name of its own to keep tests that run
// side by side off each other's files.
std::string TemporaryPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("host_png_file_test_" + name + ".png")).string();
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngFile, ReadsBackThePixelsWritten) {
  host::Surface surface;
  surface.Resize(3, 2);
  // The single-colour pixels and 0x123456, whose three channels all differ, would reveal channels
  // in the wrong order.
  std::ranges::copy(std::vector<host::Pixel>{0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000},
                    surface.Pixels().begin());
  const std::string path = TemporaryPath("rgb");
  ASSERT_TRUE(WritePng(surface, path));
  const host::Surface read = ReadPng(path);
  std::filesystem::remove(path);
  EXPECT_EQ(read.width, 3);
  EXPECT_EQ(read.height, 2);
  EXPECT_TRUE(std::ranges::equal(read.Pixels(), surface.Pixels()));
}

// Alpha is in the top byte. 0x00FFFFFF is fully transparent but has a colour, and it must come
// back as it was: colours are neither multiplied by alpha nor dropped where alpha is 0.
const std::vector<std::uint32_t> kIconPixels{0xFFFF0000, 0x00000000, 0x80123456,
                                             0x00FFFFFF, 0xFF00FF00, 0x01020304};

TEST(PngFile, ReadsBackTheTransparencyWritten) {
  const std::string path = TemporaryPath("rgba");
  ASSERT_TRUE(WritePngWithAlpha(3, 2, kIconPixels, path));
  const auto read = ReadPngFile(path);
  // The file is removed before the ASSERT below, which would leave the test on failure.
  std::filesystem::remove(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->height, 2);
  EXPECT_EQ(read->argb, kIconPixels);
}

TEST(PngFile, ReportsAPlaceThatCannotBeWritten) {
  host::Surface surface;
  surface.Resize(2, 2);
  EXPECT_FALSE(WritePng(surface, "/nonexistent-directory/snapshot.png"));
}

// A row has 24 bytes, so row 1 starts at 24 * 37 + 11 = 899, stored as 131. As 37 is odd, the 48
// bytes of the two rows all differ modulo 256, and a byte taken from the wrong place is noticed.
png_byte FormByte(int row, int at) { return static_cast<png_byte>((row * 24 + at) * 37 + 11); }

// The RGBA form's pixel as the reader gives it.
std::uint32_t FormPixel(int row, int column) {
  // The file stores red, green, blue, alpha, and the reader gives alpha in the top byte. The first
  // pixel has the bytes 11, 48, 85 and 122 and becomes 0x7A0B3055.
  const int at = column * 4;
  return (std::uint32_t{FormByte(row, at + 3)} << 24) | (std::uint32_t{FormByte(row, at)} << 16) |
         (std::uint32_t{FormByte(row, at + 1)} << 8) | FormByte(row, at + 2);
}

// A PNG of a form of its own, 3 by 2 pixels of varied bytes (FormByte), every row with `filter`.
bool WriteForm(const std::string& path, int colorType, int depth, int interlace, int filter) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point. `file`, `png` and `info` are therefore
  // set before it and not changed after it, and no object with a destructor may be created below,
  // since the jump would skip it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, 3, 2, depth, colorType, interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[2] = {{0, 0, 0}, {255, 0, 0}};
    png_set_PLTE(png, info, palette, 2);
  }
  // Naming a single filter leaves libpng no choice for any row.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
  png_write_info(png, info);
  // The widest form, RGBA at 16 bits, takes 8 bytes a pixel. Narrower forms use the start of each
  // row and leave the rest.
  png_byte bytes[2][3 * 8];
  for (int i = 0; i < 2 * 3 * 8; ++i) bytes[i / 24][i % 24] = FormByte(i / 24, i % 24);
  // Palette pixels are indexes, and the varied bytes would point past the two entries set above.
  if (colorType == PNG_COLOR_TYPE_PALETTE) std::fill(&bytes[0][0], &bytes[0][0] + sizeof bytes, png_byte{0});
  png_bytep rows[2] = {bytes[0], bytes[1]};
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered data may reach the disk as late as this, so the result of closing decides whether the
  // file was written.
  return std::fclose(file) == 0;
}

// Every row filter is read; what the writers never write is refused.
TEST(PngFile, ReadsEveryFilterAndOnlyTheFormsWrittenHere) {
  const std::string path = TemporaryPath("form");
  for (const int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH}) {
    ASSERT_TRUE(WriteForm(path, PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, filter));
    const auto read = ReadPngFile(path);
    ASSERT_TRUE(read) << filter;
    ASSERT_EQ(read->argb.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(read->argb[i], FormPixel(i / 3, i % 3)) << filter << " " << i;
  }
  struct Form {
    const char* name;
    int colorType;
    int depth;
    int interlace;
  };
  // The forms are valid PNG files, and each must be written successfully first, so a refusal is
  // due to the form. The last one differs from the accepted RGBA files by its interlacing.
  for (const Form& form : {Form{"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE},
                           Form{"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE},
                           Form{"palette", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE},
                           Form{"16-bit RGB", PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_NONE},
                           Form{"16-bit RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 16, PNG_INTERLACE_NONE},
                           Form{"interlaced RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7}}) {
    ASSERT_TRUE(WriteForm(path, form.colorType, form.depth, form.interlace, PNG_ALL_FILTERS)) << form.name;
    EXPECT_FALSE(ReadPngFile(path)) << form.name;
  }
  std::filesystem::remove(path);
}

// Every byte of a file is covered by its signature or a checksum, and its end by IEND: no file
// cut short and no byte changed is taken for an image.
TEST(PngFile, RefusesAFileCutShortOrChangedAnywhere) {
  const std::string path = TemporaryPath("damaged");
  ASSERT_TRUE(WritePngWithAlpha(3, 2, kIconPixels, path));
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  // The undamaged bytes must be accepted first; otherwise a reader that refuses everything would
  // pass both loops.
  ASSERT_TRUE(ReadPngBytes(bytes));
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(ReadPngBytes(std::span(bytes).first(size))) << "cut to " << size;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::vector<std::uint8_t> changed = bytes;
    // Flipping one bit makes sure the byte really changes, whatever its value was.
    changed[at] ^= 0x01;
    EXPECT_FALSE(ReadPngBytes(changed)) << "changed at " << at;
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a picture";
  EXPECT_FALSE(ReadPngFile(path));
  std::filesystem::remove(path);
  // A missing file gives an empty result just like a damaged one.
  EXPECT_FALSE(ReadPngFile(path));
}

}  // namespace
}  // namespace host
