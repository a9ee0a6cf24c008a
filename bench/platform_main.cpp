// The main of every benchmark program: the benchmarks run on one platform, made before the first
// and ended after the last.
#include <benchmark/benchmark.h>

#include "process/platform.h"

int main(int argc, char** argv) {
  host::Platform platform;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
