// From a key pressed in a score cell to the end of the paint it causes, on the headless backend.
//
// Down in the last visible row, before and after the scroll and repaint were made cheaper,
// measured side by side on one busy machine (medians of eleven alternating runs, their ranges in
// brackets; instructions per key from callgrind, which counts no kernel time):
//
//   |                      | before               | after                |
//   |----------------------|----------------------|----------------------|
//   | program_ms           | 0.420 (0.412-0.455)  | 0.328 (0.312-0.361)  |
//   | wall ms              | 0.549 (0.539-0.638)  | 0.462 (0.435-0.529)  |
//   | instructions per key | 2.01 M               | 1.38 M               |
//   | of them in memcpy    | 0.82 M               | 0.55 M               |
//
// What is left is mostly copying: ScrollWindow moving the grid's rows (about 0.05 ms) and the
// headless backend's copy of what is presented (about 0.07 ms). Each key is two steps of the
// driver (down and up), and each hand-over costs the program's thread about 0.03 ms, nearly
// all of it in the kernel (waking the driver, waiting for it): program_ms counts that too.
#include <benchmark/benchmark.h>

#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "gradebook_bench_support.h"
#include "program_time.h"

namespace {

void ClickScoreCell(RunningGradeBook& program, int row) {
  const int x = TaskAreaLeft + TaskColumnWidth / 2;
  const int y = StudentAreaTop + (row - 3) * RowHeight + RowHeight / 2;
  program.driver->Click(MainWindow, x, y);
}

void BM_DigitInScoreCell(benchmark::State& state) {
  RunningGradeBook program(1024, 768);
  ClickScoreCell(program, 3);
  ProgramTime time(state, *program.driver);
  for (auto _ : state) {
    program.driver->Key('5');
    time.PauseTiming();
    program.driver->Key(VK_BACK);
    time.ResumeTiming();
  }
}
BENCHMARK(BM_DigitInScoreCell)->UseRealTime()->Unit(benchmark::kMillisecond);

// Down in the last visible row scrolls the grid by one student and repaints the new row.
void BM_DownInLastVisibleRow(benchmark::State& state) {
  RunningGradeBook program(1024, 768);
  ClickScoreCell(program, VisibleStudentRows + 2);
  ProgramTime time(state, *program.driver, 0.4);
  for (auto _ : state) {
    if (FirstVisibleStudent == MaxFirstStudent) {
      time.PauseTiming();
      program.driver->Key(VK_HOME);
      time.ResumeTiming();
    }
    program.driver->Key(VK_DOWN);
  }
}
BENCHMARK(BM_DownInLastVisibleRow)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
