// A sorted list box (LBS_STANDARD, as the file dialogs use) filled by LB_DIR from a directory
// of 2,000 grade books and 20 subdirectories, with the drives.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "kernel/drives.h"
#include "process/program_driver.h"
#include "win16.h"

namespace {

// Times one refill of a child list box owned by a running program. ListProgram makes the window
// and its list, stores the handle in the global list, then pumps messages until the parent is
// destroyed. The benchmark builds the directory, maps it as D: and starts the driver. It then
// sends its messages to that shared handle, so the handle is usable only while the driver lives.
HWND list = 0;

LRESULT ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProc(window, message, wParam, lParam);
}

int ListProgram(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = ParentProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "ListBench";
  RegisterClass(&windowClass);
  const HWND parent = CreateWindow("ListBench", "Files", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, instance, nullptr);
  list = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | LBS_STANDARD, 10, 10, 150, 200, parent,
                      static_cast<HMENU>(1), instance, nullptr);
  ShowWindow(parent, show);
  MSG message;
  while (GetMessage(&message, 0, 0, 0)) DispatchMessage(&message);
  return 0;
}

void ListDirectoryOf2000Files(benchmark::State& state) {
  // The process id keeps the folders of two benches running at once apart.
  const auto directory = std::filesystem::temp_directory_path() / ("listbox_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  for (int i = 0; i < 2000; ++i) std::ofstream(directory / ("CLASS" + std::to_string(i) + ".MKL")).flush();
  for (int i = 0; i < 20; ++i) std::filesystem::create_directories(directory / ("TERM" + std::to_string(i)));
  kernel::MapDrive('D', directory);
  {
    // The inner block ends the driver before the directory it reads is deleted.
    host::ProgramDriver driver(ListProgram, "");
    for (auto _ : state) {
      // Empties the list first, since LB_DIR adds to what is there and the list would grow with
      // each iteration.
      SendMessage(list, LB_RESETCONTENT, 0, 0);
      SendMessage(list, LB_DIR, DDL_DIRECTORY | DDL_DRIVES, reinterpret_cast<LPARAM>("D:\\*.MKL"));
      driver.RunFor(0);
    }
    // Read inside the block, while the list window still exists.
    state.counters["items"] = static_cast<double>(SendMessage(list, LB_GETCOUNT, 0, 0));
  }
  std::filesystem::remove_all(directory);
}

BENCHMARK(ListDirectoryOf2000Files)->Unit(benchmark::kMillisecond);

}  // namespace
