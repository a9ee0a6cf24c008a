// The copy engine beside cp, on the same files on the same disk in the same run. Each iteration
// copies with CopyFileSpec and then with cp; the counters give both rates and their ratio
// (engine time / cp time: 1.0 is as fast as cp).
//
// The files lie below $INSTALL_BENCH_DIR, or the temporary directory when it is not set, so
// that the disk measured can be chosen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

void WriteFile(const fs::path& path, std::uint64_t bytes) {
  std::vector<char> block(1 << 20);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 7919 >> 3);
  std::ofstream file(path, std::ios::binary);
  for (std::uint64_t written = 0; written < bytes; written += block.size())
    file.write(block.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(block.size(), bytes - written)));
}

double SecondsOf(const std::function<void()>& work) {
  auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void RunCp(const std::string& arguments) {
  if (std::system(("cp " + arguments).c_str()) != 0) std::abort();
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

void Report(benchmark::State& state, double engineSeconds, double cpSeconds, double bytes) {
  state.counters["engine_MiB_per_s"] = bytes / (1 << 20) / engineSeconds;
  state.counters["cp_MiB_per_s"] = bytes / (1 << 20) / cpSeconds;
  state.counters["engine_time_per_cp_time"] = engineSeconds / cpSeconds;
}

void BM_CopyLargeFile(benchmark::State& state) {
  BenchDisk disk;
  WriteFile(disk.Path("SRC/BIG.BIN"), LargeFileBytes);
  double engineSeconds = 0;
  double cpSeconds = 0;
  for (auto _ : state) {
    disk.Fresh("ENGINE");
    disk.Fresh("CP");
    engineSeconds += SecondsOf([] {
      if (CopyFileSpec("1:BIG.BIN", "0:", GO_ON) != COPY_OK) std::abort();
    });
    cpSeconds += SecondsOf([&] { RunCp(Quoted(disk.Path("SRC/BIG.BIN")) + " " + Quoted(disk.Path("CP"))); });
  }
  Report(state, engineSeconds, cpSeconds, static_cast<double>(LargeFileBytes) * state.iterations());
}
BENCHMARK(BM_CopyLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3);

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
  double engineSeconds = 0;
  double cpSeconds = 0;
  for (auto _ : state) {
    disk.Fresh("ENGINE");
    fs::remove_all(disk.Path("CP"));
    engineSeconds += SecondsOf([] {
      for (int d = 0; d < TreeDirectories; ++d) {
        std::string source = "1:DIR" + std::to_string(d) + "\\*.*";
        std::string destination = "0:DIR" + std::to_string(d);
        if (CopyFileSpec(source.c_str(), destination.c_str(), GO_ON) != COPY_OK) std::abort();
      }
    });
    cpSeconds += SecondsOf([&] { RunCp("-r " + Quoted(disk.Path("SRC")) + " " + Quoted(disk.Path("CP"))); });
  }
  Report(state, engineSeconds, cpSeconds, static_cast<double>(bytes) * state.iterations());
  state.counters["files"] = TreeDirectories * FilesPerDirectory;
}
BENCHMARK(BM_CopyTreeOfSmallFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
