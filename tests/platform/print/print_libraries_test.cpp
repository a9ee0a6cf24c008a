// cairo and CUPS are loaded the first time printing needs them, not with the program.
#include "print/print_libraries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace print {
namespace {

// The kernel lists each mapped file of the process by its path here, so a loaded library shows up.
// The slash ties the match to the start of a file name, and a longer version suffix still matches.
bool Mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("/" + library) != std::string::npos) return true;
  }
  return false;
}

TEST(PrintLibrariesTest, EachIsLoadedTheFirstTimeItIsNeeded) {
  // Both checks must precede the first Cairo() or Cups() call, which maps the library.
  EXPECT_FALSE(Mapped("libcairo.so.2"));
  EXPECT_FALSE(Mapped("libcups.so.2"));
  const CairoLibrary* cairo = Cairo();
  ASSERT_NE(cairo, nullptr);
  EXPECT_TRUE(Mapped("libcairo.so.2"));
  EXPECT_FALSE(Mapped("libcups.so.2"));
  ASSERT_NE(Cups(), nullptr);
  EXPECT_TRUE(Mapped("libcups.so.2"));
  // A repeated call gives the same table.
  EXPECT_EQ(Cairo(), cairo);
  cairo_surface_t* surface = cairo->cairo_pdf_surface_create_for_stream(nullptr, nullptr, 100, 100);
  EXPECT_EQ(cairo->cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
  cairo->cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace print
