// The process entry of every program: picks the backend, builds the command line and runs
// WinMain, whose return value is the exit code.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "host/headless_backend.h"
#include "host/png_file.h"
#include "host/program_ending.h"
#include "host/process_options.h"
#include "host/program_instance.h"
#include "host/sdl_backend.h"
#include "win16.h"

namespace {

// Ends the program in steps each time it is idle (see ProgramEnding); one that outlives them all
// ends with the process.
std::function<void()> ExitWhenIdle(std::function<void(host::Event)> queue, const char* programName,
                                   std::function<void()> first) {
  return [ending = host::ProgramEnding(std::move(queue)), first = std::move(first), programName]() mutable {
    if (first) std::exchange(first, nullptr)();
    if (!ending.NextStep()) {
      std::fprintf(stderr, "%s: the program does not end; its windows were destroyed and it was told to quit\n",
                   programName);
      std::_Exit(1);
    }
  };
}

// With no one to give it input, a headless run ends the first time the program waits; the
// snapshot shows the screen at that moment.
void InstallHeadless(const host::ProcessOptions& options, const char* programName) {
  auto backend = std::make_unique<host::HeadlessBackend>();
  host::HeadlessBackend& headless = *backend;
  auto saveSnapshot = [&headless, snapshot = options.snapshotPath, programName] {
    if (!snapshot.empty() && !host::WritePng(headless.Screen(), snapshot)) {
      std::fprintf(stderr, "%s: cannot write the snapshot %s\n", programName, snapshot.c_str());
    }
  };
  backend->SetIdleHandler(ExitWhenIdle([&headless](host::Event event) { headless.QueueEvent(std::move(event)); },
                                       programName, saveSnapshot));
  host::InstallBackend(std::move(backend));
}

bool InstallSdl(const host::ProcessOptions& options, const char* programName) {
  std::string error;
  auto backend = host::SdlBackend::Open(error);
  if (!backend) {
    std::fprintf(stderr,
                 "%s: cannot open a display (%s).\n"
                 "Run it without one with --headless or WIN16_BACKEND=headless.\n",
                 programName, error.c_str());
    return false;
  }
  if (options.exitWhenIdle) {
    host::SdlBackend& sdl = *backend;
    sdl.SetIdleHandler(ExitWhenIdle([&sdl](host::Event event) { sdl.QueueEvent(std::move(event)); }, programName, {}));
  }
  host::InstallBackend(std::move(backend));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const host::ProcessOptions options = host::ReadProcessOptions(arguments, std::getenv("WIN16_BACKEND"));
  if (!options.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[0], options.error.c_str());
    return 1;
  }
  if (options.backend == host::BackendChoice::Headless) {
    InstallHeadless(options, argv[0]);
  } else if (!InstallSdl(options, argv[0])) {
    return 1;
  }
  std::string commandLine = options.commandLine;
  const int exitCode = WinMain(host::kProgramInstance, 0, commandLine.data(), SW_SHOWNORMAL);
  // The backend goes before static destruction begins (it closes the display).
  host::InstallBackend(nullptr);
  return exitCode;
}
