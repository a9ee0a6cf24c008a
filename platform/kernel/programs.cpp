#include "kernel/programs.h"

#include <map>
#include <string>

#include "kernel/ansi_case.h"
#include "kernel/kernel_state.h"

namespace kernel {
namespace {

constexpr UINT kFileNotFound = 2;

using ProgramTable = std::map<std::string, BuiltinProgram>;

ProgramTable& Programs() { return Kernel().programs.Get<ProgramTable>(); }

// "C:\WINDOWS\PROGMAN.EXE" and "progman" name the same program.
std::string ProgramKey(std::string_view name) {
  const auto separator = name.find_last_of("\\/:");
  if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
  std::string key = AnsiUpperCopy(name);
  if (key.ends_with(".EXE")) key.resize(key.size() - 4);
  return key;
}

}  // namespace

void RegisterBuiltinProgram(std::string_view name, BuiltinProgram program) { Programs()[ProgramKey(name)] = program; }

}  // namespace kernel

UINT WinExec(LPCSTR commandLine, UINT show) {
  if (!commandLine) return kernel::kFileNotFound;
  std::string_view text(commandLine);
  const auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return kernel::kFileNotFound;
  text.remove_prefix(start);
  const auto end = text.find(' ');
  const auto program = kernel::Programs().find(kernel::ProgramKey(text.substr(0, end)));
  if (program == kernel::Programs().end()) return kernel::kFileNotFound;
  const std::string arguments(end == std::string_view::npos ? std::string_view() : text.substr(end + 1));
  return program->second(arguments.c_str(), show);
}
