/*
 * Turns the process's arguments and the backend variable into a ProcessOptions, and the program's
 * share of them into its command line. ReadProcessOptions goes through the arguments once, acting
 * on the process's own flags and setting the rest aside; rules between flags are checked after
 * that pass, because flags may come in any order. The first problem ends the reading with `error`
 * set and the other fields as far as they were filled, so `error` must be looked at before
 * anything else. What was set aside goes through ProgramCommandLine, whose result depends on the
 * file system and the current directory.
 */
#include "process/process_options.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "kernel/dos_paths.h"
#include "text/conversion.h"

namespace host {

namespace {

// A relative name is made absolute before its parent is taken, so a bare word such as "notes.txt"
// has the current directory as its parent and counts as a path even when no such file exists.
bool NamesHostPath(const std::string& argument) {
  if (argument.empty()) return false;
  // The overloads that take an error code do not throw for a file system failure; a path that
  // cannot be examined simply counts as no path.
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
    // The separator depends on the text so far, so arguments that come out empty at the start
    // leave no leading space.
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += ProgramArgument(argument);
  }
  return commandLine;
}

ProcessOptions ReadProcessOptions(std::span<const std::string> arguments, const char* backendVariable) {
  ProcessOptions options;
  // The variable is read before the arguments, so --headless overrides "sdl". A value that is
  // neither name ends the reading here, before even --help is seen.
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
  // Optional, so that an empty command line that was given differs from none given.
  std::optional<std::string> givenCommandLine;
  // The first "--" clears this and is itself dropped. After it everything goes to the program: `--
  // --help --` passes on "--help" and "--". Before it, a flag not known here goes to the program
  // too.
  bool ownFlags = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (ownFlags && argument == "--") {
      ownFlags = false;
    } else if (ownFlags && argument == "--help") {
      // The actions share one field, so the last one named wins: --help followed by --version
      // shows the version.
      options.action = ProcessAction::ShowUsage;
    } else if (ownFlags && argument == "--version") {
      options.action = ProcessAction::ShowVersion;
    } else if (ownFlags && argument == "--headless") {
      options.backend = BackendChoice::Headless;
    } else if (ownFlags && argument == "--exit-when-idle") {
      options.exitWhenIdle = true;
    } else if (ownFlags && argument == "--export-desktop") {
      if (i + 1 == arguments.size()) {
        options.error = "--export-desktop needs the folder to write into";
        return options;
      }
      options.action = ProcessAction::ExportDesktop;
      // Stepping `i` over the value keeps it from being read as a flag, so `--export-desktop
      // --help` names a folder called "--help". The check above guarantees that the element
      // exists.
      options.exportFolder = arguments[++i];
    } else if (ownFlags && argument == "--command-line") {
      if (i + 1 == arguments.size()) {
        options.error = "--command-line needs the command line";
        return options;
      }
      // Only the character set is converted. This text skips ProgramArgument, so nothing in it is
      // turned into a DOS path.
      givenCommandLine = text::AnsiFromUtf8Lossy(arguments[++i]);
    } else if (ownFlags && argument == "--show") {
      const std::string state = i + 1 < arguments.size() ? arguments[++i] : "";
      // Exactly one digit passes: "10" fails on its size and "x" on its range, while "3" becomes
      // '3' - '0' = 3.
      if (state.size() != 1 || state[0] < '0' || state[0] > '9') {
        options.error = "--show needs a show state, a number from 0 to 9";
        return options;
      }
      options.show = state[0] - '0';
    } else if (ownFlags && argument == "--program") {
      if (i + 1 == arguments.size()) {
        options.error = "--program needs the name of one of the platform's programs";
        return options;
      }
      options.platformProgram = arguments[++i];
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
  // Checked after the loop because --headless may follow --snapshot, or the backend may come from
  // the variable.
  if (!options.snapshotPath.empty() && options.backend != BackendChoice::Headless) {
    options.error = "--snapshot works with the headless backend only (add --headless)";
    return options;
  }
  // Flags and their values are not among the program's arguments, so --show may still go with
  // --command-line.
  if (givenCommandLine && !programArguments.empty()) {
    options.error = "--command-line gives the whole command line: no other arguments go with it";
    return options;
  }
  options.commandLine = givenCommandLine ? *givenCommandLine : ProgramCommandLine(programArguments);
  return options;
}

std::string ProcessUsage(std::string_view programName) {
  const std::string name(programName);
  return "Usage: " + name + " [OPTION]... [--] [ARGUMENT]...\n"
         "Runs " + name + " in a window of its own on the desktop.\n"
         "\n"
         "  --headless           run without a display (as WIN16_BACKEND=headless); the program\n"
         "                       ends the first time it waits for input\n"
         "  --snapshot FILE.png  with --headless: save the screen as it is then\n"
         "  --exit-when-idle     end the program the first time it waits for input\n"
         "  --command-line TEXT  TEXT is the program's command line as it is, DOS paths and all\n"
         "                       (how a program started by another is given its command line)\n"
         "  --show N             the show state the program is given (nCmdShow), 0 to 9: 1 shows\n"
         "                       its window as usual, 2 minimised, 3 maximised\n"
         "  --program NAME       run the platform's own program NAME in place of " + name + ",\n"
         "                       until its last window closes: WINHELP (the help viewer, its\n"
         "                       command line the help file) or PROGMAN (Program Manager)\n"
         "  --help               show this text and run nothing\n"
         "  --version            show the version and run nothing\n"
         "  --export-desktop DIR write the program's icons and document types into DIR, for the\n"
         "                       desktop (with --program, that program's), and run nothing\n"
         "  --                   what follows is the program's, even when it starts with --\n"
         "\n"
         "The ARGUMENTs are the program's command line; one that names a host file (say the class\n"
         "a grade book opens) reaches the program as its DOS path.\n";
}

}  // namespace host
