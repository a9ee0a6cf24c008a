// The process entry of every program: Linux main to WinMain.
#include <cstdlib>
#include <string>
#include <vector>

#include "process/process_entry.h"
#include "win16.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return host::RunProcess(argv[0], arguments, std::getenv("WIN16_BACKEND"), WinMain);
}
