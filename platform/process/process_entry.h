// What a program's process does around its WinMain: picks the backend from the arguments and
// the environment, builds the command line, runs the program and gives its exit code.
#pragma once

#include <span>
#include <string>

#include "process/program_instance.h"

namespace host {

// `arguments` are those after the program name (see ReadProcessOptions); `backendVariable` is
// WIN16_BACKEND's value or null. Returns WinMain's result, or 1 when the arguments cannot be
// used or no display opens (with the reason on standard error).
int RunProcess(const char* programName, std::span<const std::string> arguments, const char* backendVariable,
               ProgramEntry entry);

}  // namespace host
