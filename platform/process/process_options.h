// What the process entry reads from its arguments and environment.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace host {

enum class BackendChoice { Sdl, Headless };

// What the process does: run the program, or only say how to use it or which version it is.
enum class ProcessAction { Run, ShowUsage, ShowVersion, ExportDesktop };

struct ProcessOptions {
  ProcessAction action = ProcessAction::Run;
  BackendChoice backend = BackendChoice::Sdl;
  bool exitWhenIdle = false;
  std::string snapshotPath;  // a host path; empty for none
  std::string exportFolder;  // ExportDesktop's host folder
  std::string commandLine;   // WinMain's, Windows-1252
  std::string platformProgram;  // --program: one of the platform's own run in WinMain's place
  int show = 1;                 // WinMain's nCmdShow, SW_SHOWNORMAL unless --show says
  std::string error;         // why the arguments cannot be used; empty when they can
};

// Reads the arguments after the program name. The process's own flags, anywhere before "--":
//   --headless           the headless backend (as WIN16_BACKEND=headless)
//   --exit-when-idle     end the program the first time it waits for input (a headless run
//                        always does: nothing could ever give it input)
//   --snapshot FILE.png  save the screen then (headless only)
//   --command-line TEXT  the program's command line as it is (UTF-8, given to the program in
//                        Windows-1252), with no other arguments: how WinExec starts a program
//   --show N             WinMain's show state (nCmdShow), 0 to 9: how WinExec gives its own
//   --program NAME       run the platform's own program NAME (WINHELP, PROGMAN) rather than
//                        this one, until its last window closes (process/platform_program.h)
//   --help, --version    say how to run the program, or its version, and run nothing
//   --export-desktop DIR write the program's icons and document types into DIR for the
//                        desktop (process/desktop_export.h) and run nothing
// Everything else is the program's command line (ProgramCommandLine). `backendVariable` is
// the value of WIN16_BACKEND (headless or sdl), or null.
ProcessOptions ReadProcessOptions(std::span<const std::string> arguments, const char* backendVariable);

// The text --help prints for the program called `programName`.
std::string ProcessUsage(std::string_view programName);

// The arguments joined by single spaces. An argument that names an existing host file or
// directory, or a file still to be made in an existing directory, is given in its DOS form;
// any other (or one outside every drive) is given as written, in Windows-1252.
std::string ProgramCommandLine(std::span<const std::string> arguments);

}  // namespace host
