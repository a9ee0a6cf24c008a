// The grade book's start on a desktop: from starting the program with the sample class to its
// first painted frame, on the SDL backend, on a virtual X display of each screen size, and the
// peak resident memory of the process. A connection of the bench's own holds a damage report on
// the screen's root window, armed before each start; its first report (the program drawing into
// one of its windows, which SDL leaves without a background the server would paint) ends the
// timing: no polling, no sleeping. The program runs with
// --exit-when-idle, which ends it the first time it waits for input; the peak memory is the
// kernel's account of the ended process. The counters give the median of the runs beside the
// budgets: 20 ms at any screen size; 20 MiB at 1920 x 1080, and on a larger screen 20 MiB and one
// copy of the window's pixels (the window is 3/4 of the screen each way). Beside them,
// sdl_alone_ms is the same measure for a program that only opens SDL and presents one frame of a
// window of the same size: what SDL and the display cost before the platform does anything.
//
// The figures below, up to the line that says otherwise, were taken with an earlier measure,
// which ended at the first top-level window of the screen to be unmapped or destroyed. The
// first line's times ran to the first of the program's windows to close as it ended, after its
// first frame. From the second on, the start asked SDL for a hidden window to read the desktop's
// dots per inch from; that window was the first to go, before the program's own was even made:
// those times are of SDL's start, not of a frame (the memory figures stand).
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
// Measured to the first painted frame, three alternating calls of the build this measure came
// with and of the build after the changes below, medians (ranges), SDL alone beside them:
//   before: the frame presented when the program first waits for input, after the About box it
//   opens at once has been made and painted; the window's pixels filled as it is made, hidden;
//   the system font read when the first window needs it; a hidden SDL window made to ask the
//   desktop's dots per inch:
//     1024 x 768: 39.4 (36.8-40.9) ms; 1920 x 1080: 47.8 (47.0-49.1) ms; 3840 x 2160: 88.0 (87.5-93.6) ms
//   after: a window's first UpdateWindow presents at once (the grade book's, before the About
//   box); a hidden window's pixels are left untouched until it shows, when SDL lends its own;
//   those are mapped in with one call; the system font is read on a thread of its own while SDL
//   loads; the dots per inch come from a short X connection of the backend's own:
//     1024 x 768: 30.1 (27.8-30.1) ms; 1920 x 1080: 32.0 (31.3-37.1) ms; 3840 x 2160: 48.8 (48.5-51.7) ms
//     peak memory 13.2 / 15.9 / 29.2 MiB (from 13.0 / 15.7 / 29.1: the font thread's stack and heap)
//   SDL alone: 24.0 (20.3-26.2) ms; 30.8 (28.9-33.5) ms; 59.3 (58.7-63.4) ms. SDL's own start (its
//   libraries and the ones they bring, about 8 ms; its display and input method set-up) is over
//   the 20 ms budget on this machine before the platform does anything, so the budget is out of
//   reach here; the grade book adds about 6 ms to it at 1024 x 768, 1 ms at 1920 x 1080, and shows
//   sooner than SDL alone at 3840 x 2160 (the backend maps the window surface in with one call,
//   where SDL alone faults it in page by page).
//   A desktop spreadsheet opening the same class (BM_BesideASpreadsheet): 1270 ms against 35.6 ms,
//   36 times slower (the target: at least 10).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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

// Starts a program without a shell, its output thrown away, in a process group of its own (so
// that a program that does not end by itself can be ended with all it started); -1 when it
// cannot start.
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
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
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

// A connection of the bench's own that hears of the first drawing anywhere on the screen: a
// damage report on the root window, which takes in what is drawn into the windows on it. It is
// armed again before each start; the server paints nothing as SDL's windows map (they have no
// background), so the first report is the program drawing its first frame.
class FrameWatcher {
 public:
  explicit FrameWatcher(const std::string& display)
      : display_(display.empty() ? nullptr : XOpenDisplay(display.c_str())) {
    int errorBase = 0;
    if (!display_ || !XDamageQueryExtension(display_.get(), &damageEventBase_, &errorBase)) {
      display_.reset();
      return;
    }
    damage_ = XDamageCreate(display_.get(), DefaultRootWindow(display_.get()), XDamageReportNonEmpty);
  }
  bool Ready() const { return display_ != nullptr; }
  int Connection() const { return ConnectionNumber(display_.get()); }
  // What earlier starts drew is not this start's.
  void Arm() {
    XDamageSubtract(display_.get(), damage_, None, None);
    XSync(display_.get(), True);
  }
  // Takes what has arrived; true once something was drawn.
  bool SawFirstFrame() {
    bool drawn = false;
    while (XPending(display_.get()) > 0) {
      XEvent event;
      XNextEvent(display_.get(), &event);
      drawn = drawn || event.type == damageEventBase_ + XDamageNotify;
    }
    return drawn;
  }

 private:
  std::unique_ptr<Display, DisplayCloser> display_;
  int damageEventBase_ = 0;
  Damage damage_ = 0;
};

struct Run {
  double firstFrameMs = 0;
  double peakMiB = 0;
};

// Whether a program started ends by itself once it has shown its first frame.
enum class Ending { ByItself, WhenShown };

// One start of `command` on `display`, watched through `watcher`.
std::optional<Run> StartOnce(const std::vector<std::string>& command, const std::string& display,
                             FrameWatcher& watcher, const fs::path& home, Ending ending = Ending::ByItself) {
  watcher.Arm();
  const auto start = Clock::now();
  const pid_t program = Spawn(command, {"DISPLAY=" + display, "HOME=" + home.string(),
                                        "XDG_DATA_HOME=" + (home / "data").string(),
                                        "XDG_CONFIG_HOME=" + (home / "config").string(),
                                        "XDG_CACHE_HOME=" + (home / "cache").string(), "PATH=/usr/bin:/bin"});
  if (program < 0) return std::nullopt;
  const int exited = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
  std::optional<Clock::time_point> firstFrame;
  bool ended = false;
  while (!firstFrame && !ended) {
    pollfd watched[] = {{watcher.Connection(), POLLIN, 0}, {exited, POLLIN, 0}};
    poll(watched, exited >= 0 ? 2 : 1, -1);
    if (watcher.SawFirstFrame()) firstFrame = Clock::now();
    ended = (watched[1].revents & POLLIN) != 0;
  }
  if (ending == Ending::WhenShown) kill(-program, SIGTERM);
  rusage usage{};
  int status = 0;
  wait4(program, &status, 0, &usage);
  if (exited >= 0) close(exited);
  if (!firstFrame) return std::nullopt;
  return Run{std::chrono::duration<double, std::milli>(*firstFrame - start).count(), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A virtual display of one size, a home folder with the sample class in it, and a watcher.
struct StartScene {
  StartScene(int width, int height) : display(width, height), watcher(display.Name()) {
    fs::create_directories(home);
    for (const char* sample : {"algebra.mkl", "algebra.csv"}) {
      std::string name = sample;
      std::transform(name.begin(), name.end(), name.begin(), [](char c) { return std::toupper(c); });
      fs::copy_file(fs::path(WIN16_SOURCE_DIR) / "samples" / sample, home / name, fs::copy_options::overwrite_existing);
    }
  }
  ~StartScene() { fs::remove_all(home); }
  StartScene(const StartScene&) = delete;
  StartScene& operator=(const StartScene&) = delete;

  std::optional<Run> Start(const std::vector<std::string>& command, Ending ending = Ending::ByItself) {
    return StartOnce(command, display.Name(), watcher, home, ending);
  }

  const VirtualDisplay display;
  const fs::path home = fs::temp_directory_path() / ("markolet_start_" + std::to_string(getpid()));
  const std::vector<std::string> markolet{MARKOLET_PROGRAM, "--exit-when-idle", (home / "ALGEBRA.MKL").string()};
  FrameWatcher watcher;
};

void BM_StartToFirstFrameOnSdl(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  StartScene scene(width, height);
  const std::vector<std::string> sdlAlone{SDL_ALONE_PROGRAM};
  if (!scene.watcher.Ready()) {
    state.SkipWithError("no virtual display with the damage extension");
  } else if (!scene.Start(scene.markolet)) {
    // The first start makes the user's folders and caches, as on a desktop used before.
    state.SkipWithError("the program painted no window");
  }
  std::vector<double> times;
  std::vector<double> peaks;
  std::vector<double> aloneTimes;
  for (auto _ : state) {
    const auto run = scene.Start(scene.markolet);
    const auto alone = scene.Start(sdlAlone);
    if (!run || !alone) {
      state.SkipWithError(run ? "SDL alone painted no window" : "the program painted no window");
      break;
    }
    state.SetIterationTime(run->firstFrameMs / 1000);
    times.push_back(run->firstFrameMs);
    peaks.push_back(run->peakMiB);
    aloneTimes.push_back(alone->firstFrameMs);
  }
  if (times.empty()) return;
  // A larger screen than the budget's may add one copy of the window's pixels.
  const bool larger = width * height > kBudgetScreenWidth * kBudgetScreenHeight;
  const double windowMiB = (width * 3 / 4) * double(height * 3 / 4) * 4 / (1 << 20);
  state.counters["median_ms"] = Median(times);
  state.counters["budget_ms"] = kBudgetMs;
  state.counters["sdl_alone_ms"] = Median(aloneTimes);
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

// The same class opened in a desktop spreadsheet, as comma-separated values, taking turns with
// the grade book on the budget's screen, each to its first painted frame: times_faster is how
// many times sooner the grade book shows (its target 10). The spreadsheet does not end by
// itself: it is ended with all it started once its frame is seen, and the lock file it may
// leave is removed, so that every start opens the class as the first did.
void BM_BesideASpreadsheet(benchmark::State& state) {
  constexpr const char* kSpreadsheet = "/usr/bin/soffice";
  if (access(kSpreadsheet, X_OK) != 0) {
    state.SkipWithError("no spreadsheet installed to compare with");
    return;
  }
  StartScene scene(kBudgetScreenWidth, kBudgetScreenHeight);
  const std::vector<std::string> spreadsheet{kSpreadsheet, "--calc", "--norestore", "--nologo",
                                             "--infilter=CSV:44,34,76,1", (scene.home / "ALGEBRA.CSV").string()};
  const auto openSpreadsheet = [&] {
    fs::remove(scene.home / ".~lock.ALGEBRA.CSV#");
    return scene.Start(spreadsheet, Ending::WhenShown);
  };
  // The first starts make the user's folders, caches and the spreadsheet's profile.
  if (!scene.watcher.Ready() || !scene.Start(scene.markolet) || !openSpreadsheet()) {
    state.SkipWithError("a program painted no window");
    return;
  }
  std::vector<double> ours;
  std::vector<double> theirs;
  for (auto _ : state) {
    const auto run = scene.Start(scene.markolet);
    const auto other = openSpreadsheet();
    if (!run || !other) {
      state.SkipWithError("a program painted no window");
      return;
    }
    state.SetIterationTime(run->firstFrameMs / 1000);
    ours.push_back(run->firstFrameMs);
    theirs.push_back(other->firstFrameMs);
  }
  state.counters["median_ms"] = Median(ours);
  state.counters["spreadsheet_ms"] = Median(theirs);
  state.counters["times_faster"] = Median(theirs) / Median(ours);
  state.counters["target_times_faster"] = 10;
}
BENCHMARK(BM_BesideASpreadsheet)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
