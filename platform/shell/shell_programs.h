// The platform's own programs that SHELL holds, which WinExec starts by name inside the
// caller's process: Program Manager (PROGMAN) and the help viewer (WINHELP).
#pragma once

#include <string_view>

#include "types.h"

namespace shell {

// Makes WinExec know them.
void RegisterShellPrograms();

// The icon one of them shows for itself, by the name it is registered under; 0 for a name
// that is none of them or one without an icon.
HICON ShellProgramIcon(std::string_view name);

}  // namespace shell
