// The sizes of bitmap font files read from their heads, against FreeType reading whole files.
#include "gdi/pcf_sizes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/freetype_library.h"

namespace gdi {
namespace {

const std::filesystem::path kFonts = "/usr/share/fonts/X11";

// As the font catalogue read the sizes before: the whole file through FreeType.
std::optional<PcfSizes> SizesByFreeType(const std::string& path) {
  FT_Face face = nullptr;
  // A face that did not open needs no FT_Done_Face, so leaving here leaks nothing.
  if (FT_New_Face(FreeTypeLibrary(), path.c_str(), 0, &face) != 0) return std::nullopt;
  std::optional<PcfSizes> sizes;
  // The size must be selected before face->size->metrics holds this strike's values.
  if (face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0) {
    // FreeType gives these in 64ths of a pixel. Adding 32 rounds the em height to the nearest
    // pixel: 800 is 12.5 and becomes 832 >> 6 = 13. The descender is negative, so subtracting it
    // adds the part below the baseline: 704 - (-192) = 896, or 14 pixels.
    sizes = PcfSizes{static_cast<int>((face->available_sizes[0].y_ppem + 32) >> 6),
                     static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6)};
  }
  FT_Done_Face(face);
  return sizes;
}

std::vector<unsigned char> Inflated(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  std::vector<unsigned char> bytes;
  unsigned char block[4096];
  // gzread returns 0 at the end and -1 on an error; both end the loop, and a file that did not
  // open leaves the vector empty.
  for (int read; file != nullptr && (read = gzread(file, block, sizeof block)) > 0;) bytes.insert(bytes.end(), block, block + read);
  if (file != nullptr) gzclose(file);
  return bytes;
}

class PcfSizesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/pcf_sizes_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string WriteCompressed(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = (folder_ / name).string();
    gzFile file = gzopen(path.c_str(), "wb");
    // With no bytes the file is still created, and it inflates to nothing.
    if (!bytes.empty()) gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size()));
    gzclose(file);
    return path;
  }

  std::filesystem::path folder_;
};

// A file read from its head has FreeType's sizes; one that is not (a font without a pixel size)
// is left to FreeType. The faces the platform offers are all read from their heads.
TEST_F(PcfSizesTest, EveryInstalledBitmapFontReadsAsFreeTypeReadsIt) {
  int offered = 0;
  for (const char* resolution : {"100dpi", "75dpi", "misc"}) {
    std::error_code error;
    // With the error code a missing folder gives an empty loop and no exception; the count at the
    // end notices it.
    for (const auto& entry : std::filesystem::directory_iterator(kFonts / resolution, error)) {
      const std::string path = entry.path().string();
      const std::string name = entry.path().filename().string();
      if (!name.ends_with(".pcf.gz")) continue;
      const auto expected = SizesByFreeType(path);
      const auto read = ReadPcfSizes(path);
      const bool isOffered = std::string_view(resolution) != "misc" &&
                             (name.starts_with("helv") || name.starts_with("cour") || name.starts_with("tim"));
      if (isOffered) {
        ++offered;
        EXPECT_TRUE(read) << path;
      }
      // Checked after the offered faces, for which a missing result is already a failure.
      if (!read) continue;
      // Needed before expected is dereferenced.
      ASSERT_TRUE(expected) << path;
      EXPECT_EQ(read->emHeight, expected->emHeight) << path;
      EXPECT_EQ(read->cellHeight, expected->cellHeight) << path;
    }
  }
  EXPECT_GT(offered, 100) << "the X11 bitmap fonts are installed with the project's packages";
}

TEST_F(PcfSizesTest, AFileCutShortOrDamagedReadsAsNoneWithoutReadingPastIt) {
  const std::string original = (kFonts / "100dpi" / "helvB12.pcf.gz").string();
  const std::vector<unsigned char> whole = Inflated(original);
  // Keeps the fixed cuts and damaged positions below, the largest being 1102, within the font.
  ASSERT_GT(whole.size(), 2000u);
  // The control: an undamaged copy written the same way is read, so the refusals below come from
  // the damage.
  ASSERT_TRUE(ReadPcfSizes(WriteCompressed("whole.pcf.gz", whole)));

  struct Case {
    const char* what;
    std::size_t keep;            // bytes kept of the font
    std::size_t damageAt;        // a byte overwritten with 0xFF, or npos
  };
  constexpr std::size_t kNone = std::string::npos;
  // Numbers in the table of contents are little-endian, so 0xFF in the last byte of a field makes
  // it huge. Byte 7 ends the table count; 8 + 12 + 3 = 23 skips the 8-byte head and 12 bytes of
  // the first entry and ends that entry's offset.
  const Case cases[] = {
      {"empty", 0, kNone},
      {"the magic only", 4, kNone},
      {"inside the table of contents", 40, kNone},
      {"inside the properties", 600, kNone},
      {"inside the font's ascent", 1102, kNone},
      {"a table count far too large", whole.size(), 7},
      {"a table offset far away", whole.size(), 8 + 12 + 3},
      {"a table's format not as listed", whole.size(), 136},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.keep));
    // In range because the damaged cases keep the whole font.
    if (c.damageAt != kNone) bytes[c.damageAt] = 0xFF;
    EXPECT_FALSE(ReadPcfSizes(WriteCompressed("cut.pcf.gz", bytes))) << c.what;
  }
  EXPECT_FALSE(ReadPcfSizes((folder_ / "missing.pcf.gz").string()));
}

}  // namespace
}  // namespace gdi
