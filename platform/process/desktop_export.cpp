/*
 * Writes a program's icons as numbered PNG files and its document types as tab-separated lines. A
 * named platform program takes a separate path, with at most one icon and an empty list of types.
 * Both stop at the first icon that cannot be written, leaving the files already written in place.
 */
#include "process/desktop_export.h"

#include <fstream>
#include <string>
#include <vector>

#include "backend/png_file.h"
#include "shell/shell_programs.h"
#include "text/conversion.h"
#include "user/resources.h"
#include "user/resources_icons.h"

namespace host {
namespace {

bool WriteIcon(const resources::IconImage& icon, const std::filesystem::path& file) {
  const HostIcon pixels = resources::HostIconOf(icon);
  return WritePngWithAlpha(pixels.width, pixels.height, pixels.pixels, file.string());
}

// The platform's own program shows the icon of its window; it opens no documents of its own.
bool ExportPlatformProgram(const std::filesystem::path& folder, const std::string& name) {
  const resources::IconImage* icon = resources::IconPixels(shell::ShellProgramIcon(name));
  if (icon != nullptr && !WriteIcon(*icon, folder / "icon-0.png")) return false;
  // Opening with trunc is enough to leave an empty file, even over an older one.
  return static_cast<bool>(std::ofstream(folder / "types", std::ios::binary | std::ios::trunc));
}

}  // namespace

bool ExportDesktopFiles(const std::filesystem::path& folder, const std::string& platformProgram) {
  if (!platformProgram.empty()) return ExportPlatformProgram(folder, platformProgram);
  const std::vector<const resources::Icon*> icons = resources::DeclaredIcons();
  for (std::size_t i = 0; i < icons.size(); ++i) {
    // The number in the name is the icon's place in the declared list, starting at 0.
    if (!WriteIcon(resources::DeclaredIconImage(*icons[i]), folder / ("icon-" + std::to_string(i) + ".png")))
      return false;
  }
  std::ofstream types(folder / "types", std::ios::binary | std::ios::trunc);
  for (const resources::DocumentType* type : resources::DeclaredDocumentTypes())
    types << type->mimeType << '\t' << type->pattern << '\t' << text::Utf8FromAnsi(type->description) << '\n';
  // Flushed here because buffered text could otherwise fail to reach the file after the result was
  // given.
  return static_cast<bool>(types.flush());
}

}  // namespace host
