// Running host programs for the desktop's sake: the desktop's own tools, and a program of the
// platform asked to export its icons. Always without a shell, the arguments as they are, the
// output discarded, and never for longer than a time limit.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace shell {

// Runs `program` (searched along PATH when it has no '/') and waits for it to end. True when it
// ran and ended with 0; false when it is not there, failed, or was still running at the limit
// (it is then killed).
bool RunHostTool(const std::string& program, const std::vector<std::string>& arguments,
                 std::chrono::milliseconds limit);

}  // namespace shell
