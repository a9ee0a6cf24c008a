#include "backend/png_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "png_reading.h"

namespace host {
namespace {

TEST(PngFile, ReadsBackThePixelsWritten) {
  host::Surface surface;
  surface.Resize(3, 2);
  std::ranges::copy(std::vector<host::Pixel>{0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000},
                    surface.Pixels().begin());
  const std::string path = (std::filesystem::temp_directory_path() / "host_png_file_test.png").string();
  ASSERT_TRUE(WritePng(surface, path));
  const host::Surface read = ReadPng(path);
  std::filesystem::remove(path);
  EXPECT_EQ(read.width, 3);
  EXPECT_EQ(read.height, 2);
  EXPECT_TRUE(std::ranges::equal(read.Pixels(), surface.Pixels()));
}

TEST(PngFile, ReportsAPlaceThatCannotBeWritten) {
  host::Surface surface;
  surface.Resize(2, 2);
  EXPECT_FALSE(WritePng(surface, "/nonexistent-directory/snapshot.png"));
}

}  // namespace
}  // namespace host
