/*
 * Sums the program thread's processor time over the unpaused spans. since_ marks where the open
 * span began; pausing or destruction adds it to counted_.
 */
#include "program_time.h"

ProgramTime::ProgramTime(benchmark::State& state, const host::ProgramDriver& driver,
                         std::optional<double> budgetMilliseconds)
    : state_(state), driver_(driver), budgetMilliseconds_(budgetMilliseconds), since_(driver.ProgramCpuTime()) {}

ProgramTime::~ProgramTime() {
  // Adds the span still open, so a pause must be resumed before this runs, or its span counts
  // twice.
  counted_ += driver_.ProgramCpuTime() - since_;
  const double milliseconds = std::chrono::duration<double, std::milli>(counted_).count();
  state_.counters["program_ms"] = benchmark::Counter(milliseconds, benchmark::Counter::kAvgIterations);
  if (budgetMilliseconds_) state_.counters["budget_ms"] = *budgetMilliseconds_;
}

void ProgramTime::PauseTiming() {
  state_.PauseTiming();
  counted_ += driver_.ProgramCpuTime() - since_;
}

void ProgramTime::ResumeTiming() {
  since_ = driver_.ProgramCpuTime();
  state_.ResumeTiming();
}
