// The copy engine beside cp, on the same files on the same disk in the same run. Each iteration
// copies with CopyFileSpec and with cp (started directly, without a shell), which of them goes
// first alternating, each after a sync so that neither pays for the other's writeback. The
// counters give both rates and the median of the iterations' speed ratios (cp's time over the
// engine's: 1.0 is as fast as cp), beside the ratio the engine must reach.
//
// The files lie below $INSTALL_BENCH_DIR, or the temporary directory when it is not set, so
// that the disk measured can be chosen. Each iteration of the small files copies into folders
// of its own, all removed at the end, as an installation copies into a folder that holds
// nothing yet: on ext4 without a journal, making a file passes over every inode freed in the
// last minute or so, one by one, so that copying right after removing the last iteration's
// 4,000 files measured that pass more than either copier, and erratically.
//
// Measured side by side on one machine (each run's figure the median of its 9 pairs; runs of the
// build before and after taking turns; the machine shared with other work):
//   2,000 small files: 0.35-0.39 of cp's speed with a walk from the drive's folder for every
//     path (42 system calls a file); 0.71-0.78 once the listing cache kept directories and
//     listings, with one moment an item (15.7 calls a file, cp's 11). Then, each iteration in
//     folders of its own on an ext4 file system of its own (a fresh loop-mounted image with the
//     default options, journal included, as $INSTALL_BENCH_DIR), 8 runs of each build: from 0.77
//     (0.72-0.80) to 0.815 (0.79-0.95), with host paths held as plain strings, the search's look
//     at an entry sparing the open its own (an fstat of what was opened in place of an lstat by
//     name), and the engine's own work a file from 31,400 instructions to 18,500 (callgrind).
//     What is left beside cp's own calls: the search's read of each file's DOS attributes (it
//     passes over hidden files); the two sharing-lock calls of each open (a hold, then a look:
//     no one call can both claim and test, since opens of the same mode must share while some
//     pairs of modes exclude each other) and their removal at each close, about 8% of the
//     engine's time; the date given to the copy; the host's word of each file made and dated in
//     a watched directory (inotify).
//   one file of 256 MiB: 1.04-1.15 of cp's speed; 1.06 now.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "copy_bench_support.h"
#include "install/copy_engine.h"
#include "install/installer_globals.h"
#include "install/setup_script.h"
#include "kernel/drives.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t LargeFileBytes = std::uint64_t{256} << 20;
constexpr int TreeDirectories = 20;
constexpr int FilesPerDirectory = 100;

UINT GO_ON(UINT kind, UINT, LPSTR) { return kind == COPY_ERROR ? COPY_ANSWER_STOP : 1; }

// The benchmark's own directory, mapped as drive D:, with the disk table of its script.
class BenchDisk {
 public:
  BenchDisk() {
    const char* base = std::getenv("INSTALL_BENCH_DIR");
    root_ = fs::path(base ? base : fs::temp_directory_path().string()) /
            ("install-bench-" + std::to_string(getpid()));
    fs::create_directories(root_ / "SRC");
    kernel::MapDrive('D', root_);
    std::ofstream(root_ / "SETUP.INF") << "[disks]\n1 = D:\\SRC, \"Bench disk\"\n";
    LoadSetupScript("D:\\SETUP.INF");
    std::strcpy(DestDir, "D:\\ENGINE");
  }
  ~BenchDisk() { fs::remove_all(root_); }

  fs::path Path(const std::string& relative) const { return root_ / relative; }
  void Fresh(const std::string& relative) const {
    fs::remove_all(Path(relative));
    fs::create_directories(Path(relative));
  }

 private:
  fs::path root_;
};

double SecondsOf(const std::function<void()>& work) {
  auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times the engine and cp once each, in the order the iteration's number gives.
struct Pair {
  double engineSeconds;
  double cpSeconds;
};
Pair TimePair(std::int64_t iteration, const std::function<void()>& engine, const std::function<void()>& cp) {
  Pair pair{};
  const auto timed = [](const std::function<void()>& work) {
    ::sync();
    return SecondsOf(work);
  };
  if (iteration % 2 == 0) {
    pair.engineSeconds = timed(engine);
    pair.cpSeconds = timed(cp);
  } else {
    pair.cpSeconds = timed(cp);
    pair.engineSeconds = timed(engine);
  }
  return pair;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Report(benchmark::State& state, const std::vector<Pair>& pairs, double bytesPerCopy, double target) {
  double engineSeconds = 0;
  double cpSeconds = 0;
  std::vector<double> speedRatios;
  for (const Pair& pair : pairs) {
    engineSeconds += pair.engineSeconds;
    cpSeconds += pair.cpSeconds;
    speedRatios.push_back(pair.cpSeconds / pair.engineSeconds);
  }
  const double bytes = bytesPerCopy * static_cast<double>(pairs.size());
  state.counters["engine_MiB_per_s"] = bytes / (1 << 20) / engineSeconds;
  state.counters["cp_MiB_per_s"] = bytes / (1 << 20) / cpSeconds;
  state.counters["speed_vs_cp_median"] = Median(speedRatios);
  state.counters["speed_vs_cp_target"] = target;
}

void BM_CopyLargeFile(benchmark::State& state) {
  BenchDisk disk;
  WriteFile(disk.Path("SRC/BIG.BIN"), LargeFileBytes);
  std::vector<Pair> pairs;
  for (auto _ : state) {
    disk.Fresh("ENGINE");
    disk.Fresh("CP");
    pairs.push_back(TimePair(
        static_cast<std::int64_t>(pairs.size()),
        [] {
          if (CopyFileSpec("1:BIG.BIN", "0:", GO_ON) != COPY_OK) std::abort();
        },
        [&] { RunCp({disk.Path("SRC/BIG.BIN"), disk.Path("CP")}); }));
  }
  Report(state, pairs, static_cast<double>(LargeFileBytes), 0.95);
}
BENCHMARK(BM_CopyLargeFile)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_CopyTreeOfSmallFiles(benchmark::State& state) {
  BenchDisk disk;
  std::uint64_t bytes = 0;
  for (int d = 0; d < TreeDirectories; ++d) {
    fs::path directory = disk.Path("SRC/DIR" + std::to_string(d));
    fs::create_directories(directory);
    for (int f = 0; f < FilesPerDirectory; ++f) {
      std::uint64_t size = 512 + (f * 997) % 8192;
      WriteFile(directory / ("F" + std::to_string(f) + ".DAT"), size);
      bytes += size;
    }
  }
  std::vector<Pair> pairs;
  for (auto _ : state) {
    const std::string run = std::to_string(pairs.size());
    disk.Fresh("ENGINE" + run);
    std::strcpy(DestDir, ("D:\\ENGINE" + run).c_str());
    const fs::path cpCopy = disk.Path("CP" + run);
    pairs.push_back(TimePair(
        static_cast<std::int64_t>(pairs.size()),
        [] {
          for (int d = 0; d < TreeDirectories; ++d) {
            std::string source = "1:DIR" + std::to_string(d) + "\\*.*";
            std::string destination = "0:DIR" + std::to_string(d);
            if (CopyFileSpec(source.c_str(), destination.c_str(), GO_ON) != COPY_OK) std::abort();
          }
        },
        [&] { RunCp({"-r", disk.Path("SRC"), cpCopy}); }));
  }
  Report(state, pairs, static_cast<double>(bytes), 0.8);
  state.counters["files"] = TreeDirectories * FilesPerDirectory;
}
BENCHMARK(BM_CopyTreeOfSmallFiles)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
