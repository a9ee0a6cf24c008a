/*
 * Turns the PNG files programs export into icon handles and keeps them for a session.
 * ProgmanIcons::Icon finds a program by its upper-case path or exports it on first use; its
 * ProgramIcons reads the images at once but makes handles on demand and owns them. The map by item
 * only remembers what its finder returned.
 */
#include "shell/progman_icons.h"

#include "kernel/ansi_case.h"
#include "kernel/platform_programs.h"
#include "shell/program_export.h"
#include "user/resources.h"
#include "user/user.h"

namespace shell {
namespace {

// Further icons are out of reach: far more than any program declares.
constexpr std::size_t kMostIcons = 256;

std::optional<host::PngImage> ReadIcon(const std::filesystem::path& file) {
  auto image = host::ReadPngFile(file.string());
  if (!image || image->width > GetSystemMetrics(SM_CXICON) || image->height > GetSystemMetrics(SM_CYICON))
    return std::nullopt;
  return image;
}

// An opaque pixel is drawn, a transparent one leaves the screen; the platform writes no others,
// and one half transparent counts as what it is nearer to.
HICON IconOf(const host::PngImage& image) {
  // Rows are padded to 16 bits, as CreateIcon expects: 17 pixels take 4 bytes at 1 bit and 52 at
  // 24 bits.
  const auto rowBytes = [&image](int bits) { return static_cast<std::size_t>((image.width * bits + 15) / 16 * 2); };
  std::vector<BYTE> mask(rowBytes(1) * image.height, 0);
  std::vector<BYTE> colors(rowBytes(24) * image.height, 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t pixel = image.argb[static_cast<std::size_t>(y) * image.width + x];
      if ((pixel >> 24) < 0x80) {
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. The colour stays 0,
        // because a set mask bit keeps the screen only where the colour is black.
        mask[y * rowBytes(1) + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
        continue;
      }
      BYTE* color = &colors[y * rowBytes(24) + static_cast<std::size_t>(x) * 3];
      // Blue, green, red: the low byte of the pixel comes first.
      color[0] = static_cast<BYTE>(pixel);
      color[1] = static_cast<BYTE>(pixel >> 8);
      color[2] = static_cast<BYTE>(pixel >> 16);
    }
  }
  return CreateIcon(0, image.width, image.height, 1, 24, mask.data(), colors.data());
}

ProgramIcons ExportedIcons(const std::string& dosProgram) {
  const auto program = kernel::PlatformProgramFromDos(dosProgram);
  if (!program) return ProgramIcons({});
  const ProgramExport exported(*program, {});
  std::vector<std::filesystem::path> files = exported.Icons();
  if (files.size() > kMostIcons) files.resize(kMostIcons);
  return ProgramIcons(files);
}

}  // namespace

ProgramIcons::ProgramIcons(const std::vector<std::filesystem::path>& files) : made_(files.size(), HICON(0)) {
  // An unreadable file still takes its place, so that images_ and made_ share their indexes.
  for (const std::filesystem::path& file : files) images_.push_back(ReadIcon(file));
}

HICON ProgramIcons::Icon(int index) {
  if (images_.empty()) return 0;
  // Only an index out of range falls back to the first icon; one whose file could not be read
  // gives 0.
  const std::size_t at = index >= 0 && static_cast<std::size_t>(index) < images_.size() ? index : 0;
  if (made_[at] == 0 && images_[at]) made_[at] = IconOf(*images_[at]);
  return made_[at];
}

void ProgramIcons::DestroyIcons() {
  for (HICON& icon : made_) {
    if (icon != 0) DestroyIcon(icon);
    // Cleared so that a destroyed handle is neither returned nor destroyed again.
    icon = 0;
  }
}

HICON ProgmanIcons::Icon(const std::string& dosProgram, int index) {
  const std::string key = kernel::AnsiUpperCopy(dosProgram);
  auto found = byProgram_.find(key);
  // A program without icons is remembered too, so it is not run again before Clear.
  if (found == byProgram_.end()) found = byProgram_.emplace(key, ExportedIcons(dosProgram)).first;
  return found->second.Icon(index);
}

HICON ProgmanIcons::ItemIcon(const std::string& command, const std::string& iconFile, int index,
                             const std::function<HICON()>& find) {
  const auto key = std::make_tuple(command, iconFile, index);
  auto found = byItem_.find(key);
  // A result of 0 is kept as well, so find is not repeated for that item.
  if (found == byItem_.end()) found = byItem_.emplace(key, find()).first;
  return found->second;
}

void ProgmanIcons::Clear() {
  // ProgramIcons has no destructor to free its handles, so this must come before the map is
  // emptied.
  for (auto& [program, icons] : byProgram_) icons.DestroyIcons();
  byProgram_.clear();
  byItem_.clear();
}

}  // namespace shell
