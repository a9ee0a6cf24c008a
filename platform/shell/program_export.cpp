/*
 * Runs a program so that it writes its icons and document types into a folder made for that one
 * run, and reads the folder back on request. The constructor makes the folder and waits for the
 * program; Icons, Icon and DocumentTypes then look at the files each time they are called, and the
 * destructor removes them. A line about a document type must pass strict checks before it is
 * handed out, and one that fails is skipped.
 */
#include "shell/program_export.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "kernel/user_folders.h"
#include "shell/host_tools.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// A program of the platform exports before it opens any window: far less than this.
constexpr std::chrono::seconds kExportLimit{10};
constexpr std::size_t kLongestDescription = 255;

// Compares ASCII ranges directly, so neither the locale nor bytes of UTF-8 can widen the set.
bool LowerCaseOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool LetterOrDigit(char c) { return LowerCaseOrDigit(c) || (c >= 'A' && c <= 'Z'); }

// A media type and a subtype of lower-case letters, digits and ".+-_", each beginning with a
// letter or digit.
bool PlainMimeType(const std::string& text) {
  const auto slash = text.find('/');
  if (text.size() > 127 || slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return false;
  if (!LowerCaseOrDigit(text[0]) || !LowerCaseOrDigit(text[slash + 1])) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Only the first slash is exempt, so "text/a/b" is refused.
    if (i != slash && !LowerCaseOrDigit(c) && c != '.' && c != '+' && c != '-' && c != '_') return false;
  }
  return true;
}

// "*." and one to eight letters or digits.
bool PlainPattern(const std::string& text) {
  return text.size() > 2 && text.size() <= 10 && text.starts_with("*.") &&
         std::all_of(text.begin() + 2, text.end(), LetterOrDigit);
}

bool PlainDescription(const std::string& text) {
  if (text.empty() || text.size() > kLongestDescription) return false;
  // The cast keeps UTF-8 bytes, negative where char is signed, from counting as control
  // characters.
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

std::optional<ExportedDocumentType> ParseDocumentTypeLine(const std::string& line) {
  const auto first = line.find('\t');
  const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
  if (second == std::string::npos) return std::nullopt;
  // The description takes all after the second tab; a third tab would be in it and is refused as a
  // control character.
  ExportedDocumentType type{line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
  if (!PlainMimeType(type.mimeType) || !PlainPattern(type.pattern) || !PlainDescription(type.description))
    return std::nullopt;
  return type;
}

ProgramExport::ProgramExport(const fs::path& program, const std::string& platformProgram) {
  std::error_code error;
  const fs::path parent = kernel::UserDataFolder();
  fs::create_directories(parent, error);
  std::string pattern = (parent / "export-XXXXXX").string();
  // mkdtemp fills in the X's in place. On failure folder_ stays empty, which the other methods
  // take as nothing exported.
  if (::mkdtemp(pattern.data()) == nullptr) return;
  folder_ = pattern;
  std::vector<std::string> arguments{"--export-desktop", folder_.string()};
  if (!platformProgram.empty()) arguments.insert(arguments.end(), {"--program", platformProgram});
  if (!RunHostTool(program.string(), arguments, kExportLimit)) {
    // Drops what a failed run may have half written, leaving an empty folder.
    fs::remove_all(folder_, error);
    fs::create_directory(folder_, error);
  }
}

ProgramExport::~ProgramExport() {
  std::error_code error;
  if (!folder_.empty()) fs::remove_all(folder_, error);
}

std::vector<fs::path> ProgramExport::Icons() const {
  std::vector<fs::path> icons;
  if (folder_.empty()) return icons;
  std::error_code error;
  // Counts from icon-0.png and stops at the first gap: with icon-0 and icon-2 present, only the
  // first is listed.
  for (fs::path icon; fs::is_regular_file(icon = folder_ / ("icon-" + std::to_string(icons.size()) + ".png"), error);)
    icons.push_back(icon);
  return icons;
}

std::optional<fs::path> ProgramExport::Icon(int index) const {
  const std::vector<fs::path> icons = Icons();
  if (icons.empty()) return std::nullopt;
  return index >= 0 && static_cast<std::size_t>(index) < icons.size() ? icons[index] : icons.front();
}

std::vector<ExportedDocumentType> ProgramExport::DocumentTypes() const {
  std::vector<ExportedDocumentType> types;
  if (folder_.empty()) return types;
  std::ifstream in(folder_ / "types", std::ios::binary);
  std::string line;
  while (std::getline(in, line))
    if (auto type = ParseDocumentTypeLine(line)) types.push_back(std::move(*type));
  return types;
}

}  // namespace shell
