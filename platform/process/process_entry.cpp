#include "process/process_entry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/headless_backend.h"
#include "backend/png_file.h"
#include "backend/scale_factor.h"
#include "backend/sdl_backend.h"
#include "backend/sdl_desktop_scale.h"
#include "gdi/font_catalogue.h"
#include "gdi/surface_dc.h"
#include "kernel/platform_programs.h"
#include "kernel/programs.h"
#include "process/desktop_export.h"
#include "process/platform.h"
#include "process/platform_program.h"
#include "process/process_options.h"
#include "process/program_ending.h"
#include "process/scale_setting.h"
#include "user/styles.h"
#include "user/user_init.h"

namespace host {

namespace {

// Ends the program in steps each time it is idle (see ProgramEnding); one that outlives them all
// ends with the process.
std::function<void()> ExitWhenIdle(std::function<void(Event)> queue, const char* programName,
                                   std::function<void()> first) {
  return [ending = ProgramEnding(std::move(queue)), first = std::move(first), programName]() mutable {
    if (first) std::exchange(first, nullptr)();
    if (!ending.NextStep()) {
      std::fprintf(stderr, "%s: the program does not end; its windows were destroyed and it was told to quit\n",
                   programName);
      std::_Exit(1);
    }
  };
}

// The factor the hints decide; what was passed over is said on the way.
int ScaleFactorOf(std::span<const ScaleHint> hints, const char* programName) {
  std::vector<std::string> warnings;
  const int factor = ChooseScaleFactor(hints, warnings);
  for (const std::string& warning : warnings) std::fprintf(stderr, "%s: %s\n", programName, warning.c_str());
  return factor;
}

// With no one to give it input, a headless run ends the first time the program waits; the
// snapshot shows the screen at that moment. A snapshot that cannot be written sets
// `snapshotFailed`, which outlives the run.
std::unique_ptr<Backend> HeadlessFor(const ProcessOptions& options, const char* programName, bool& snapshotFailed) {
  // A headless run has no desktop to ask: only the platform's own setting scales it.
  auto backend = std::make_unique<HeadlessBackend>(ScaleFactorOf(ScaleSettingHints(), programName));
  HeadlessBackend& headless = *backend;
  auto saveSnapshot = [&headless, &snapshotFailed, snapshot = options.snapshotPath, programName] {
    if (!snapshot.empty() && !WritePng(headless.Screen(), snapshot)) {
      std::fprintf(stderr, "%s: cannot write the snapshot %s\n", programName, snapshot.c_str());
      snapshotFailed = true;
    }
  };
  backend->SetIdleHandler(ExitWhenIdle([&headless](Event event) { headless.QueueEvent(std::move(event)); },
                                       programName, saveSnapshot));
  return backend;
}

// Null when no display opens.
std::unique_ptr<Backend> SdlFor(const ProcessOptions& options, const char* programName) {
  // Loading SDL and opening the display take long enough to read the font every window needs.
  gdi::ReadSystemFontAhead();
  std::string error;
  auto backend = SdlBackend::Open(error);
  if (!backend) {
    std::fprintf(stderr, "%s: cannot open a display (%s); run it with --headless to run without one\n", programName,
                 error.c_str());
    return nullptr;
  }
  std::vector<ScaleHint> hints = ScaleSettingHints();
  for (ScaleHint& hint : SdlDesktopScaleHints()) hints.push_back(std::move(hint));
  backend->SetScaleFactor(ScaleFactorOf(hints, programName));
  backend->SetWindowClass(kernel::WindowClassOfProgram(programName, options.platformProgram));
  if (options.exitWhenIdle) {
    SdlBackend& sdl = *backend;
    sdl.SetIdleHandler(ExitWhenIdle([&sdl](Event event) { sdl.QueueEvent(std::move(event)); }, programName, {}));
  }
  return backend;
}

}  // namespace

int RunProcess(const char* programName, std::span<const std::string> arguments, const char* backendVariable,
               ProgramEntry entry) {
  bool snapshotFailed = false;
  // Not static: a display library that ends the process with exit() when its display goes away
  // must find nothing left to end, since closing a window then waits for an answer that never
  // comes. A normal return ends it here, the backend (and the display) last.
  Platform platform;
  // The options need the drive table, for a host path given as the program's argument.
  ProcessOptions options = ReadProcessOptions(arguments, backendVariable);
  if (!options.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", programName, options.error.c_str());
    return 1;
  }
  if (!options.platformProgram.empty()) {
    const auto registered = kernel::BuiltinProgramName(options.platformProgram);
    if (!registered) {
      std::fprintf(stderr, "%s: --program %s: the platform has no program of that name\n", programName,
                   options.platformProgram.c_str());
      return 1;
    }
    options.platformProgram = *registered;
  }
  if (options.action == ProcessAction::ShowUsage) {
    std::fputs(ProcessUsage(std::filesystem::path(programName).filename().string()).c_str(), stdout);
    return 0;
  }
  if (options.action == ProcessAction::ExportDesktop)
    return ExportDesktopFiles(options.exportFolder, options.platformProgram) ? 0 : 1;
  if (options.action == ProcessAction::ShowVersion) {
    std::printf("%s %s\n", std::filesystem::path(programName).filename().c_str(), WIN16_VERSION);
    return 0;
  }
  // The programs this one starts (WinExec hands them its environment) run as it does: a
  // program without a display starts none that would look for one.
  if (options.backend == BackendChoice::Headless) setenv("WIN16_BACKEND", "headless", 1);
  auto backend = options.backend == BackendChoice::Headless ? HeadlessFor(options, programName, snapshotFailed)
                                                           : SdlFor(options, programName);
  if (!backend) return 1;
  InstallBackend(std::move(backend));
  const char* monochrome = std::getenv("WIN16_MONOCHROME");
  gdi::SetMonochromeDisplay(monochrome != nullptr && std::string_view(monochrome) == "1");
  // USER first, so that its services (the critical-error prompt) serve the program's first call.
  user::EnsureInitialised();
  std::string commandLine = options.commandLine;
  const int exitCode = options.platformProgram.empty()
                           ? entry(kProgramInstance, 0, commandLine.data(), options.show)
                           : RunPlatformProgram(options.platformProgram, commandLine, options.show);
  return snapshotFailed ? 1 : exitCode;
}

}  // namespace host
