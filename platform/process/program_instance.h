// How the one program of a process is started: its WinMain, and the instance handle that the
// process entry and the test driver give it, through which its resources are found.
#pragma once

#include "types.h"

namespace host {

using ProgramEntry = int (*)(HINSTANCE, HINSTANCE, LPSTR, int);

inline constexpr HINSTANCE kProgramInstance{1};

}  // namespace host
