// The instance handle of the one program a process runs: the process entry and the test
// driver start WinMain with it, and every module's resources are found through it.
#pragma once

#include "types.h"

namespace host {

inline constexpr HINSTANCE kProgramInstance = 1;

}  // namespace host
