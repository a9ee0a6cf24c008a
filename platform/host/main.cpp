// The process entry of every program: picks the backend, builds the command line and runs
// WinMain, whose return value is the exit code.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/headless_backend.h"
#include "host/png_file.h"
#include "host/process_options.h"
#include "host/program_instance.h"
#include "host/sdl_backend.h"
#include "win16.h"

namespace {

// With no one to give it input, a headless run ends the first time the program waits; the
// snapshot shows the screen at that moment.
void InstallHeadless(const host::ProcessOptions& options, const char* programName) {
  auto backend = std::make_unique<host::HeadlessBackend>();
  host::HeadlessBackend& headless = *backend;
  backend->SetIdleHandler([&headless, snapshot = options.snapshotPath, programName, saved = false]() mutable {
    if (!saved && !snapshot.empty() && !host::WritePng(headless.Screen(), snapshot)) {
      std::fprintf(stderr, "%s: cannot write the snapshot %s\n", programName, snapshot.c_str());
    }
    saved = true;
    headless.QueueEvent(host::EventOf(host::EventKind::Quit));
  });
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
    sdl.SetIdleHandler([&sdl] { sdl.QueueEvent(host::EventOf(host::EventKind::Quit)); });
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
