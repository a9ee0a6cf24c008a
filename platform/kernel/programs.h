// Starting programs with WinExec. The platform's own programs (Program Manager) register
// under their name; a command line whose first word names one starts it. Otherwise the first
// word is the DOS path of an installed program of the platform (kernel/platform_programs.h),
// which is started as a host process with the rest as its command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "types.h"

// Starts the program named by the first word of `commandLine`. A result of 32 or more means
// it started; 2 that no such program is known, 11 that the file is no program of the platform.
UINT WinExec(LPCSTR commandLine, UINT show);

namespace kernel {

// The rest of the command line after the program's name, and the show state. Returns what
// WinExec returns.
using BuiltinProgram = UINT (*)(LPCSTR arguments, UINT show);

// `name` is compared without regard to case and without a directory or ".EXE".
void RegisterBuiltinProgram(std::string_view name, BuiltinProgram program);

// The name a program of the platform's own is registered under, for a name that names one
// ("C:\WINDOWS\WINHELP.EXE" and "winhelp" both name "WINHELP"); none for any other.
std::optional<std::string> BuiltinProgramName(std::string_view name);

}  // namespace kernel
