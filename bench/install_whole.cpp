// A whole installation, run headless as a user runs it (Continue, the copy with its progress
// dialog, the completion message), beside cp -r of the same files on the same disk in the same
// run: 2,000 small files as 2,000 items of the copy list, and one file of 256 MiB. The counters
// give both rates and their ratio (installer time / cp time: 1.0 is as fast as cp).
//
// The files lie below $INSTALL_BENCH_DIR, or the temporary directory when it is not set.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "copy_bench_support.h"
#include "kernel/drives.h"
#include "process/program_driver.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t LargeFileBytes = std::uint64_t{256} << 20;
constexpr int SmallFiles = 2000;

// The distribution in DIST (drive D:), installed into C:\APP; cp copies DIST into CP.
class Distribution {
 public:
  explicit Distribution(const std::string& copyList) {
    const char* base = std::getenv("INSTALL_BENCH_DIR");
    root_ = fs::path(base ? base : fs::temp_directory_path().string()) / ("install-whole-" + std::to_string(getpid()));
    fs::create_directories(root_ / "DIST");
    fs::create_directories(root_ / "C");
    kernel::MapDrive('D', root_ / "DIST");
    kernel::MapDrive('C', root_ / "C");
    std::ofstream(root_ / "DIST" / "APPSETUP.INF") << "[dialog]\ncaption = Bench\n[data]\ndefdir = C:\\APP\n"
                                                      "[disks]\n1 = .\n[app.copy.appstuff]\n#files, 0:\n[files]\n"
                                                   << copyList;
  }
  ~Distribution() { fs::remove_all(root_); }

  fs::path Path(const std::string& relative) const { return root_ / relative; }

  // Seconds from Continue to the completion message. Each installation runs in a process of
  // its own, as the installer always does: its state is that of a fresh start.
  double Install() const {
    fs::remove_all(Path("C/APP"));
    int channel[2];
    if (pipe(channel) != 0) std::abort();
    const pid_t child = fork();
    if (child == 0) {
      const double seconds = RunInstaller();
      _exit(write(channel[1], &seconds, sizeof seconds) == sizeof seconds ? 0 : 1);
    }
    close(channel[1]);
    double seconds = -1;
    if (read(channel[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    if (seconds < 0) std::abort();
    return seconds;
  }

  double CopyWithCp() const {
    fs::remove_all(Path("CP"));
    const auto start = Clock::now();
    RunCp({"-r", Path("DIST"), Path("CP")});
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

 private:
  // -1 when the installation does not end with its completion message and exit code 1.
  static double RunInstaller() {
    host::ProgramDriver driver(WinMain, "D:\\");
    const auto start = Clock::now();
    driver.Key(VK_RETURN);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!FindWindow("#32770", "Setup Application")) return -1;
    driver.Key(VK_RETURN);
    return driver.Finished() && driver.ExitCode() == 1 ? seconds : -1;
  }

  fs::path root_;
};

// Installs and copies with cp once each an iteration; the counters give both rates and their ratio.
void MeasureAgainstCp(benchmark::State& state, const Distribution& distribution, double bytesPerCopy) {
  double installSeconds = 0;
  double cpSeconds = 0;
  for (auto _ : state) {
    installSeconds += distribution.Install();
    cpSeconds += distribution.CopyWithCp();
  }
  const double bytes = bytesPerCopy * static_cast<double>(state.iterations());
  state.counters["install_MiB_per_s"] = bytes / (1 << 20) / installSeconds;
  state.counters["cp_MiB_per_s"] = bytes / (1 << 20) / cpSeconds;
  state.counters["install_time_per_cp_time"] = installSeconds / cpSeconds;
}

void BM_InstallSmallFiles(benchmark::State& state) {
  std::string copyList;
  for (int f = 0; f < SmallFiles; ++f) copyList += "1:F" + std::to_string(f) + ".DAT\n";
  Distribution distribution(copyList);
  std::uint64_t bytes = 0;
  for (int f = 0; f < SmallFiles; ++f) {
    const std::uint64_t size = 512 + (f * 997) % 8192;
    WriteFile(distribution.Path("DIST/F" + std::to_string(f) + ".DAT"), size);
    bytes += size;
  }
  MeasureAgainstCp(state, distribution, static_cast<double>(bytes));
}
// One installation is enough to measure: each takes seconds, most of it the DOS view reading
// the 2,000-file directory for every name it looks up.
BENCHMARK(BM_InstallSmallFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_InstallLargeFile(benchmark::State& state) {
  Distribution distribution("1:BIG.BIN\n");
  WriteFile(distribution.Path("DIST/BIG.BIN"), LargeFileBytes);
  MeasureAgainstCp(state, distribution, static_cast<double>(LargeFileBytes));
}
BENCHMARK(BM_InstallLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
