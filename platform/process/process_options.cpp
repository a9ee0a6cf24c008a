#include "process/process_options.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "kernel/dos_paths.h"
#include "text/conversion.h"

namespace host {

namespace {

bool NamesHostPath(const std::string& argument) {
  if (argument.empty()) return false;
  std::error_code error;
  const std::filesystem::path path(argument);
  if (std::filesystem::exists(path, error)) return true;
  const std::filesystem::path parent = std::filesystem::absolute(path, error).parent_path();
  return !error && std::filesystem::is_directory(parent, error);
}

std::string ProgramArgument(const std::string& argument) {
  if (NamesHostPath(argument)) {
    if (auto dosPath = kernel::DosPathFromHost(argument)) return *dosPath;
  }
  return text::AnsiFromUtf8Lossy(argument);
}

}  // namespace

std::string ProgramCommandLine(std::span<const std::string> arguments) {
  std::string commandLine;
  for (const std::string& argument : arguments) {
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += ProgramArgument(argument);
  }
  return commandLine;
}

ProcessOptions ReadProcessOptions(std::span<const std::string> arguments, const char* backendVariable) {
  ProcessOptions options;
  if (backendVariable != nullptr && *backendVariable != '\0') {
    const std::string_view choice(backendVariable);
    if (choice == "headless") {
      options.backend = BackendChoice::Headless;
    } else if (choice != "sdl") {
      options.error = "WIN16_BACKEND must be \"headless\" or \"sdl\", not \"" + std::string(choice) + "\"";
      return options;
    }
  }
  std::vector<std::string> programArguments;
  bool ownFlags = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (ownFlags && argument == "--") {
      ownFlags = false;
    } else if (ownFlags && argument == "--headless") {
      options.backend = BackendChoice::Headless;
    } else if (ownFlags && argument == "--exit-when-idle") {
      options.exitWhenIdle = true;
    } else if (ownFlags && argument == "--snapshot") {
      if (i + 1 == arguments.size()) {
        options.error = "--snapshot needs the name of a PNG file";
        return options;
      }
      options.snapshotPath = arguments[++i];
    } else {
      programArguments.push_back(argument);
    }
  }
  if (!options.snapshotPath.empty() && options.backend != BackendChoice::Headless) {
    options.error = "--snapshot works with the headless backend only (add --headless)";
    return options;
  }
  options.commandLine = ProgramCommandLine(programArguments);
  return options;
}

}  // namespace host
