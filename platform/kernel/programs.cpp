#include "kernel/programs.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "kernel/ansi_case.h"
#include "kernel/dos_path_resolver.h"
#include "kernel/kernel_state.h"
#include "kernel/platform_programs.h"

namespace kernel {
namespace {

constexpr UINT kFileNotFound = 2;
constexpr UINT kInvalidProgram = 11;
// What WinExec gives for a program started as a process of its own: any instance handle will
// do, since the caller cannot reach another process's instance anyway.
constexpr UINT kStartedProcess = 33;
// The show states, SW_HIDE to SW_RESTORE; a program is started normally for any other value.
constexpr UINT kLastShowState = 9;
constexpr UINT kShowNormal = 1;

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

// The started program's DOS current directory is the caller's, as DOS has one for everyone; its
// show state is the one asked for (the process option --show).
UINT StartInstalledProgram(const std::string& programPath, const std::string& arguments, UINT show) {
  const std::string dosPath = ProgramFilePath(programPath);
  const auto program = PlatformProgramFromDos(dosPath);
  if (!program) {
    const auto hostPath = HostPathFromDos(dosPath);
    std::error_code error;
    return hostPath && std::filesystem::exists(*hostPath, error) ? kInvalidProgram : kFileNotFound;
  }
  const auto workingDirectory = HostPathFromDos(".");
  if (!workingDirectory) return kFileNotFound;
  std::vector<std::string> options{"--show", std::to_string(show <= kLastShowState ? show : kShowNormal)};
  for (std::string& argument : CommandLineArguments(arguments)) options.push_back(std::move(argument));
  return StartHostProgram(*program, options, *workingDirectory) ? kStartedProcess : kInvalidProgram;
}

}  // namespace

void RegisterBuiltinProgram(std::string_view name, BuiltinProgram program) { Programs()[ProgramKey(name)] = program; }

std::optional<std::string> BuiltinProgramName(std::string_view name) {
  std::string key = ProgramKey(name);
  if (!Programs().contains(key)) return std::nullopt;
  return key;
}

}  // namespace kernel

UINT WinExec(LPCSTR commandLine, UINT show) {
  if (!commandLine) return kernel::kFileNotFound;
  const kernel::CommandLineParts parts = kernel::SplitCommandLine(commandLine);
  if (parts.program.empty()) return kernel::kFileNotFound;
  const auto program = kernel::Programs().find(kernel::ProgramKey(parts.program));
  if (program == kernel::Programs().end()) return kernel::StartInstalledProgram(parts.program, parts.arguments, show);
  return program->second(parts.arguments.c_str(), show);
}
