// Splits a benchmark's time between the program's own thread and the driver around it.
//
// A driven program hands control to the test driver and back on every step; a real program
// never pays that hand-over. Beside the wall time of an iteration, "program_ms" is the processor
// time the program's thread used and "budget_ms", where one is set, what it may use, so a regression shows in the
// program's own share even when the hand-over's cost moves with the machine's load.
#pragma once

#include <chrono>
#include <optional>

#include <benchmark/benchmark.h>

#include "process/program_driver.h"

class ProgramTime {
 public:
  ProgramTime(benchmark::State& state, const host::ProgramDriver& driver,
              std::optional<double> budgetMilliseconds = std::nullopt);
  // Publishes the counters; runs after the benchmark's loop.
  ~ProgramTime();
  ProgramTime(const ProgramTime&) = delete;
  ProgramTime& operator=(const ProgramTime&) = delete;

  // In place of State::PauseTiming/ResumeTiming: what the program does meanwhile is not counted.
  void PauseTiming();
  void ResumeTiming();

 private:
  benchmark::State& state_;
  const host::ProgramDriver& driver_;
  const std::optional<double> budgetMilliseconds_;
  std::chrono::nanoseconds counted_{};
  std::chrono::nanoseconds since_{};
};
