// What a program of the platform shows of itself to the desktop, had from the program itself:
// it is run with --export-desktop into a fresh folder (process/desktop_export.h), which lasts
// as long as this object.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// A kind of document the program opens. Only a plain MIME type and a "*.ext" pattern are
// taken, so that neither needs escaping anywhere they go.
struct ExportedDocumentType {
  std::string mimeType;
  std::string pattern;
  std::string description;  // UTF-8
};

// A line of the program's "types": MIME type, pattern and description, separated by tabs;
// nothing when any of them is not plain (a description holds no control character).
std::optional<ExportedDocumentType> ParseDocumentTypeLine(const std::string& line);

class ProgramExport {
 public:
  // Runs the program, or has it export one of the platform's own programs (`platformProgram`,
  // empty for none) that it runs in its place; a program that fails or takes too long exports
  // nothing.
  ProgramExport(const std::filesystem::path& program, const std::string& platformProgram);
  ~ProgramExport();
  ProgramExport(const ProgramExport&) = delete;
  ProgramExport& operator=(const ProgramExport&) = delete;

  // The PNG files of the program's icons, in their order.
  std::vector<std::filesystem::path> Icons() const;
  // The PNG file of the program's icon `index`, or of its first when it has no such one.
  std::optional<std::filesystem::path> Icon(int index) const;
  std::vector<ExportedDocumentType> DocumentTypes() const;

 private:
  std::filesystem::path folder_;  // empty when none could be made
};

}  // namespace shell
