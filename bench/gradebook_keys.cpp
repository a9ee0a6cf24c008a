// From a key pressed in a score cell to the end of the paint it causes, on the headless backend.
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
