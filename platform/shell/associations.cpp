#include "shell/associations.h"

#include "kernel/ansi_case.h"
#include "kernel/kernel.h"
#include "kernel/platform_programs.h"

namespace shell {
namespace {

// The part of a path after its last separator.
std::string_view FileName(std::string_view path) {
  const auto separator = path.find_last_of("\\/:");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// The extension without its dot; empty for none.
std::string_view Extension(std::string_view path) {
  const std::string_view name = FileName(path);
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

// A WIN.INI line holds far less than this; a value that fills it may have been cut, and a cut
// command line could name another program or file, so it is no association.
constexpr int kAssociationBuffer = 1024;

}  // namespace

FoundFile FindDosFile(const std::string& path) {
  OFSTRUCT found{};
  if (OpenFile(path.c_str(), &found, OF_EXIST) == HFILE_ERROR) return {{}, found.nErrCode == 3 ? 3u : 2u};
  return {found.szPathName, 0};
}

bool NamesProgram(std::string_view path) {
  if (kernel::BuiltinProgramName(path)) return true;
  const std::string_view extension = Extension(path);
  return extension.empty() || kernel::AnsiUpperCopy(extension) == "EXE";
}

namespace {

constexpr unsigned kNoAssociation = 31;

std::optional<std::string> AssociatedCommandLine(std::string_view document) {
  const std::string extension(Extension(document));
  if (extension.empty()) return std::nullopt;
  char association[kAssociationBuffer];
  const int length = GetProfileString("extensions", extension.c_str(), "", association, sizeof association);
  if (length >= kAssociationBuffer - 1 || kernel::SplitCommandLine(association).program.empty()) return std::nullopt;
  const std::string_view withoutExtension = document.substr(0, document.size() - extension.size() - 1);
  std::string command;
  bool replaced = false;
  for (const char* c = association; *c != '\0'; ++c) {
    if (*c != '^') {
      command += *c;
      continue;
    }
    command += withoutExtension;
    replaced = true;
  }
  if (!replaced) command += " " + std::string(document);
  return command;
}

}  // namespace

DocumentOpening OpenDocument(const std::string& document) {
  const FoundFile found = FindDosFile(document);
  if (found.error != 0) return {{}, found.error};
  auto command = AssociatedCommandLine(found.path);
  return command ? DocumentOpening{std::move(*command), 0} : DocumentOpening{{}, kNoAssociation};
}

DocumentOpening OpeningCommandLine(std::string_view commandLine) {
  const std::string document = kernel::SplitCommandLine(commandLine).program;
  if (NamesProgram(document)) return {std::string(commandLine)};
  return OpenDocument(document);
}

}  // namespace shell
