// The grade book's start on a desktop: from starting the program with the sample class to its
// first painted frame, on the SDL backend, on a virtual X display of each screen size, and the
// peak resident memory of the process. The program runs with --exit-when-idle, which begins to
// end it the first time it waits for input, so after its first frame is presented; the timing
// ends at the X server's event for the first of its windows to close (no polling, no sleeping),
// and the peak memory is the kernel's account of the ended process. The counters give the
// median of the runs beside the budgets: 20 ms at any screen size; 20 MiB at 1920 x 1080, and on
// a larger screen 20 MiB and one copy of the window's pixels (the window is 3/4 of the screen
// each way).
//
// Measured side by side on one machine (15 starts each, medians of two calls; the machine shared
// with other work, which moves the times by tens of per cent):
//   before (three copies of the window's pixels, every font file of a family inflated, cairo,
//   CUPS and SDL loaded with the program, the compose table read whole):
//     1024 x 768: 22-25 ms, 22.0 MiB; 1920 x 1080: 30-33 ms, 30.2 MiB; 3840 x 2160: 62-69 ms, 70.2 MiB
//   after: 1024 x 768: 10-15 ms, 16.1 MiB; 1920 x 1080: 14-15 ms, 21.5 MiB; 3840 x 2160: 13 ms,
//     48.2 MiB: in time, and 1.5 MiB and 10 MiB over the memory budgets, the window's pixels
//     being held twice (the platform's surface and SDL's window surface). Run as root, for whom
//     the X library keeps no compiled compose table: another user's start takes about 6 ms of
//     processor time less.
//   with the C++ runtime linked into the program and unreached code left out (two calls, each
//     beside the build before it): 1024 x 768: 16.0 -> 14.8 MiB; 1920 x 1080: 21.4 -> 20.2 MiB;
//     3840 x 2160: 48.1 -> 46.9 MiB. At 1920 x 1080 that is 4.5 MiB for each of the two copies
//     of the window's pixels, 0.4 MiB for the About box's two, 0.6 MiB of heap and stack, and
//     10.3 MiB of code and data mapped from files (the program's own 1.7 MiB, the rest mostly
//     SDL's and the libraries it brings): still 0.2 MiB over the budget, which holding the
//     window's pixels once would more than meet.
//   with the window's pixels held once (the platform draws in SDL's window surface; the
//     platform's own pixels, mapped from the system, unmapped before SDL's are first written),
//     six alternating calls of each build, the medians of their medians and their ranges:
//     1024 x 768: 14.7 (14.7-14.8) -> 12.9 (12.8-13.0) MiB, 16.6 (11.3-20.2) -> 16.0 (11.5-19.9) ms;
//     1920 x 1080: 20.2 (20.1-20.2) -> 15.6 (15.6-15.7) MiB, 15.9 (13.5-17.8) -> 14.7 (11.0-15.8) ms;
//     3840 x 2160: 46.8 (46.8-46.9) -> 29.0 (29.0-29.1) MiB, 16.5 (15.6-20.3) -> 16.9 (11.9-20.3) ms.
//     Both memory budgets are met (20 MiB; 37.8 MiB at 4K); the times do not move beyond the
//     noise of a machine loaded about 12 processes deep.
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 20;
constexpr double kBudgetMiB = 20;
constexpr int kBudgetScreenWidth = 1920;
constexpr int kBudgetScreenHeight = 1080;

// Starts a program without a shell, its output thrown away; -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? pid : -1;
}

// A virtual X display of one screen size, up when made, ended with the object; its number is
// read from the descriptor the server writes it to once it accepts connections (no name when
// it did not start).
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height) {
    int ready[2];
    if (pipe(ready) != 0) return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp"},
                 {});
    close(ready[1]);
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

struct Run {
  double firstFrameMs = 0;
  double peakMiB = 0;
};

// One start of the grade book on `display`, watched through `watcher`, a connection of our own
// that hears every top-level window of the screen being mapped, unmapped or destroyed.
std::optional<Run> StartOnce(const std::string& display, Display* watcher, const fs::path& home) {
  XSync(watcher, True);  // what earlier starts left is not this start's
  const std::string sample = (home / "ALGEBRA.MKL").string();
  const auto start = Clock::now();
  const pid_t program = Spawn({MARKOLET_PROGRAM, "--exit-when-idle", sample},
                              {"DISPLAY=" + display, "HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(),
                               "XDG_CONFIG_HOME=" + (home / "config").string(),
                               "XDG_CACHE_HOME=" + (home / "cache").string(), "PATH=/usr/bin:/bin"});
  if (program < 0) return std::nullopt;
  const int exited = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
  std::optional<Clock::time_point> firstClose;
  bool ended = false;
  while (!firstClose && !ended) {
    pollfd watched[] = {{ConnectionNumber(watcher), POLLIN, 0}, {exited, POLLIN, 0}};
    poll(watched, exited >= 0 ? 2 : 1, -1);
    while (XPending(watcher) > 0 && !firstClose) {
      XEvent event;
      XNextEvent(watcher, &event);
      if (event.type == UnmapNotify || event.type == DestroyNotify) firstClose = Clock::now();
    }
    ended = (watched[1].revents & POLLIN) != 0;
  }
  rusage usage{};
  int status = 0;
  wait4(program, &status, 0, &usage);
  if (exited >= 0) close(exited);
  if (!firstClose) return std::nullopt;
  return Run{std::chrono::duration<double, std::milli>(*firstClose - start).count(), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_StartToFirstFrameOnSdl(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const VirtualDisplay display(width, height);
  const fs::path home = fs::temp_directory_path() / ("markolet_start_" + std::to_string(getpid()));
  fs::create_directories(home);
  fs::copy_file(fs::path(WIN16_SOURCE_DIR) / "samples" / "algebra.mkl", home / "ALGEBRA.MKL",
                fs::copy_options::overwrite_existing);
  std::unique_ptr<Display, DisplayCloser> watcher(display.Name().empty() ? nullptr : XOpenDisplay(display.Name().c_str()));
  if (!watcher) {
    state.SkipWithError("no virtual display");
  } else {
    XSelectInput(watcher.get(), DefaultRootWindow(watcher.get()), SubstructureNotifyMask);
    // The first start makes the user's folders and caches, as on a desktop used before.
    if (!StartOnce(display.Name(), watcher.get(), home)) state.SkipWithError("the program showed no window");
  }
  std::vector<double> times;
  std::vector<double> peaks;
  for (auto _ : state) {
    const auto run = StartOnce(display.Name(), watcher.get(), home);
    if (!run) {
      state.SkipWithError("the program showed no window");
      break;
    }
    state.SetIterationTime(run->firstFrameMs / 1000);
    times.push_back(run->firstFrameMs);
    peaks.push_back(run->peakMiB);
  }
  fs::remove_all(home);
  if (times.empty()) return;
  // A larger screen than the budget's may add one copy of the window's pixels.
  const bool larger = width * height > kBudgetScreenWidth * kBudgetScreenHeight;
  const double windowMiB = (width * 3 / 4) * double(height * 3 / 4) * 4 / (1 << 20);
  state.counters["median_ms"] = Median(times);
  state.counters["budget_ms"] = kBudgetMs;
  state.counters["peak_MiB"] = Median(peaks);
  state.counters["budget_MiB"] = kBudgetMiB + (larger ? windowMiB : 0);
}
BENCHMARK(BM_StartToFirstFrameOnSdl)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
