// The platform's programs on the host: an executable built on the platform carries a note that
// says so (docs/files.md, "Programs"), and only such a file is ever started for a DOS path, so
// that neither a command line nor a Program Manager item can name a host program of another
// kind, a shell least of all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

// A command line's program (its first word, blanks before it skipped) and the rest after the
// blank that ends it.
struct CommandLineParts {
  std::string program;
  std::string arguments;
};
CommandLineParts SplitCommandLine(std::string_view commandLine);

// Whether the host file is an executable carrying the platform's program note.
bool IsPlatformProgram(const std::filesystem::path& hostFile);

// The class a program's host windows carry for the window manager (WM_CLASS), which task bars
// group by and desktop entries name: the file's name without its extension, in lower case, so
// that the program built as `markolet` and installed as MARKOLET.EXE are one program there.
std::string WindowClassOfProgram(const std::filesystem::path& hostFile);
// The same for a host file that runs one of the platform's own programs in its place (named by
// `platformProgram`, empty for none): that program's class, a program of its own to a task bar.
std::string WindowClassOfProgram(const std::filesystem::path& hostFile, const std::string& platformProgram);

// The DOS path of the program file a path names: ".EXE" added when the name has no extension.
std::string ProgramFilePath(std::string dosPath);

// The host file of the program a DOS path names, when it is a program of the platform.
std::optional<std::filesystem::path> PlatformProgramFromDos(const std::string& dosPath);

// The arguments that give a started program `commandLine` (Windows-1252) as its command line
// exactly, after the host file itself: none for an empty command line.
std::vector<std::string> CommandLineArguments(const std::string& commandLine);

// Starts the program with the arguments, in `workingDirectory`, without a shell and without
// waiting for it. False when it cannot be started.
bool StartHostProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& workingDirectory);

}  // namespace kernel
