// The process entry of every program: Linux main to WinMain.
#include <cstdlib>
#include <string>
#include <vector>

#include "process/process_entry.h"
#include "win16.h"

// The note that makes the executable a program of the platform, which WinExec and Program
// Manager start for its DOS path (kernel/platform_programs.h, docs/files.md): owner "win16",
// type 1, no descriptor.
asm(R"(
  .pushsection .note.win16.program, "a", @note
  .balign 4
  .long 6
  .long 0
  .long 1
  .asciz "win16"
  .balign 4
  .popsection
)");

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return host::RunProcess(argv[0], arguments, std::getenv("WIN16_BACKEND"), WinMain);
}
