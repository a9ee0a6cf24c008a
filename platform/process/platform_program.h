// One of the platform's own programs (kernel/programs.h) run as the process's program, in
// place of the executable's WinMain (the process option --program NAME): so that the desktop
// can start the help viewer on a help file through any installed program of the platform,
// which carries the whole platform.
#pragma once

#include <string>

namespace host {

// Starts the program `name` with `commandLine` (Windows-1252) and the show state, as WinExec
// would, and runs the messages until no window of the process is shown any longer. 0 then; 1
// when the program does not start.
int RunPlatformProgram(const std::string& name, const std::string& commandLine, int show);

}  // namespace host
