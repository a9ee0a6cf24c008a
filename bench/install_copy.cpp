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
// Measured side by side on one machine (each figure the median of 9 alternating pairs, three
// runs of each build taking turns, the machine shared with other work):
//   2,000 small files: before the listing cache kept directories (a walk from the drive's
//     folder for every path, four sharing-lock calls an open, the date given twice and converted
//     with the time zone read again each time) 0.35-0.39 of cp's speed, 42 system calls a file;
//     after 0.71-0.73 (the engine 92-95 MiB/s, cp 121-132 MiB/s), 19 system calls a file
//     against cp's 11. Then (eleven alternating runs of each build in one session, a busier
//     machine: medians of the runs' figures) from 0.69 (0.66-0.77, once 0.87) to 0.72 (0.68-0.76)
//     of cp's speed, with each file's two paths resolved in one moment
//     (the drive's folder and the host's word of changes looked at once, 17 system calls a
//     file) and a directory already watched since the last change heard not watched again
//     (43 watches set up a copy of the tree, from 144): still short of the 0.8 target. Then
//     (33 runs of each build taking turns over half an hour, the machine from idle to busy:
//     medians of the runs' figures) from 0.73 (0.59-0.89, middle half 0.70-0.75) to 0.78
//     (0.70-0.98, middle half 0.74-0.84; 0.84 in the quietest eleven, 0.75 in the busiest),
//     with the find looking at its entries and their DOS attributes from the directory held
//     open (getxattrat), one moment for each item's files (the drive's folder and the host's
//     word of changes looked at once an item, an open or create that fails after a change
//     behind it tried again) and a hold's directories closed at its end (a removed copy's
//     directories freed by their removal, not by the next copy): 15.7 system calls a file
//     against cp's 11. Still short of the 0.8 target on a busy machine. What is left beside
//     cp's own calls: the find's look at each file and at its DOS attributes, which the search
//     needs to pass over hidden files and to report sizes and dates; the two sharing-lock calls
//     of each open (a hold then a look: no one call can both claim and test, since opens of the
//     same mode must share while some pairs of modes exclude each other) and the removal of
//     those locks at each close; the date given to the copy; the host's word of each file made
//     and dated in a watched directory (inotify); and on the program's side the host paths
//     built and copied. How many recently freed inodes ext4 steps over to make a file moves
//     both sides' times by more than the engine's own calls do.
//   one file of 256 MiB: 1.04-1.15 of cp's speed before and after; 1.07 after the small-file
//     changes (1.08 before them, in the same run).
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
