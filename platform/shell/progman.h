// Program Manager: the platform's program that keeps groups of programs, shows them in its
// window, starts an item on a double click or Enter, and answers the DDE commands of the
// programs that install others (service and topic "PROGMAN"). Started by WinExec("PROGMAN").
#pragma once

#include "types.h"

namespace shell {

// Makes WinExec know "PROGMAN" on this platform (shell/shell_programs.h).
void RegisterProgramManager();
// Program Manager's window, or 0 while it is not running.
HWND ProgramManagerWindow();

}  // namespace shell
