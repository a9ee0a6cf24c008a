// The Open dialog over a home folder of 2,000 grade books, from the call to its first painted
// frame: the listing through DOS (half of the names need an alias), the sorted list box, the
// directory list, the drives, and the paint.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "kernel/dos_task.h"
#include "process/program_driver.h"
#include "win16.h"

namespace {

constexpr int kFiles = 2000;

int AskForAFile(HINSTANCE, HINSTANCE, LPSTR, int) {
  char file[80] = "";
  OPENFILENAME ofn;
  ofn.lpstrFilter = "Markolet Files (*.MKL)\0*.mkl\0All Files (*.*)\0*.*\0";
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrDefExt = "mkl";
  return GetOpenFileName(&ofn);
}

class HomeOfClasses {
 public:
  HomeOfClasses() {
    char pattern[] = "/tmp/win16-filedlg-bench-XXXXXX";
    root_ = ::mkdtemp(pattern);
    for (int i = 0; i < kFiles; ++i) {
      const std::string name = i % 2 ? "c" + std::to_string(i) + ".mkl" : "Class of " + std::to_string(i) + ".mkl";
      std::ofstream(root_ / name) << "grades";
    }
    ::setenv("HOME", root_.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ / ".data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ / ".config").c_str(), 1);
    ::unsetenv("WIN16_DRIVES");
    kernel::ResetDrives();
  }
  ~HomeOfClasses() { std::filesystem::remove_all(root_); }

 private:
  std::filesystem::path root_;
};

void BM_OpenDialogOver2000Files(benchmark::State& state) {
  HomeOfClasses home;
  for (auto _ : state) {
    auto driver = std::make_unique<host::ProgramDriver>(AskForAFile, "");
    state.PauseTiming();
    driver->Key(VK_ESCAPE);
    driver.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenDialogOver2000Files)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
