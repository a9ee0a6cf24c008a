// A full repaint of the grid of a full class on the headless backend.
#include <benchmark/benchmark.h>

#include "gradebook_bench_support.h"
#include "program_time.h"

namespace {

void BM_FullRepaint(benchmark::State& state) {
  RunningGradeBook program(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  ProgramTime time(state, *program.driver);
  for (auto _ : state) program.RepaintAll();
}
BENCHMARK(BM_FullRepaint)->Args({1024, 768})->Args({1920, 1080})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
