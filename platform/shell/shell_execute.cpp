// FindExecutable and ShellExecute: a document is opened by the program WIN.INI associates with
// its extension (shell/associations.h), a program is started as it is.
#include <cstring>
#include <string>

#include "kernel/ansi_case.h"
#include "kernel/kernel.h"
#include "kernel/platform_programs.h"
#include "shell/associations.h"
#include "shell/shell.h"

namespace {

// What both calls give for success, as WinExec does for a program started as a process.
constexpr UINT kFound = 33;
// The result buffer of FindExecutable holds a DOS path and more.
constexpr std::size_t kLongestResult = 127;

HINSTANCE Result(UINT code) { return HINSTANCE(code); }

bool IsRelative(std::string_view path) {
  return !(path.size() >= 2 && path[1] == ':') && !path.starts_with('\\') && !path.starts_with('/');
}

// `file` looked for in `directory` when it is relative and a directory is given.
std::string InDirectory(LPCSTR file, LPCSTR directory) {
  if (directory == nullptr || *directory == '\0' || !IsRelative(file)) return file;
  std::string path = directory;
  if (!path.ends_with('\\') && !path.ends_with('/')) path += '\\';
  return path + file;
}

}  // namespace

HINSTANCE FindExecutable(LPCSTR file, LPCSTR directory, LPSTR result) {
  if (result != nullptr) *result = '\0';
  if (file == nullptr || *file == '\0' || result == nullptr) return Result(SE_ERR_FNF);
  std::string program;
  if (kernel::BuiltinProgramName(file)) {
    program = file;
  } else {
    const std::string path = InDirectory(file, directory);
    const bool isProgram = shell::NamesProgram(path);
    const shell::FoundFile found = shell::FindDosFile(isProgram ? kernel::ProgramFilePath(path) : path);
    if (found.error != 0) return Result(found.error);
    if (isProgram) {
      program = found.path;
    } else {
      const auto command = shell::AssociatedCommandLine(found.path);
      if (!command) return Result(SE_ERR_NOASSOC);
      program = kernel::SplitCommandLine(*command).program;
    }
  }
  if (program.size() > kLongestResult) return Result(SE_ERR_NOASSOC);
  std::memcpy(result, program.c_str(), program.size() + 1);
  return Result(kFound);
}

HINSTANCE ShellExecute(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show) {
  if (operation != nullptr && *operation != '\0' && kernel::AnsiUpperCopy(operation) != "OPEN")
    return Result(SE_ERR_NOASSOC);
  if (file == nullptr || *file == '\0') return Result(SE_ERR_FNF);
  std::string command;
  if (shell::NamesProgram(file)) {
    command = kernel::BuiltinProgramName(file) ? std::string(file) : InDirectory(file, directory);
    if (parameters != nullptr && *parameters != '\0') command += std::string(" ") + parameters;
  } else {
    const shell::FoundFile found = shell::FindDosFile(InDirectory(file, directory));
    if (found.error != 0) return Result(found.error);
    const auto associated = shell::AssociatedCommandLine(found.path);
    if (!associated) return Result(SE_ERR_NOASSOC);
    command = *associated;
  }
  return Result(WinExec(command.c_str(), static_cast<UINT>(show)));
}
