/*
 * Runs a body on a thread that takes strict turns with the test acting as controller. Start and
 * Resume let the body run and return when it yields or ends; Yield hands control back. The tests
 * check that order, the processor time charged to the body, and the time limit on a single turn.
 */
#include "process/program_thread.h"

#include <gtest/gtest.h>

#include <time.h>

#include <atomic>
#include <vector>

namespace host {
namespace {

TEST(ProgramThread, BodyAndControllerTakeTurns) {
  std::vector<int> steps;
  ProgramThread program;
  program.Start([&] {
    steps.push_back(1);
    program.Yield();
    steps.push_back(3);
    program.Yield();
    steps.push_back(5);
    return 9;
  });
  // Start returned at the first Yield, so 1 is already in place. Turns never overlap, which is why
  // steps needs no lock.
  steps.push_back(2);
  program.Resume();
  steps.push_back(4);
  EXPECT_FALSE(program.Finished());
  program.Resume();
  EXPECT_TRUE(program.Finished());
  EXPECT_EQ(program.ExitCode(), 9);
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));
}

// The body's processor time counts its own work only, not the controller's meanwhile.
TEST(ProgramThread, BodyCpuTimeCountsTheBodysWorkOnly) {
  using namespace std::chrono_literals;
  const auto spin = [](std::chrono::nanoseconds length) {
    timespec start{};
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    // The loop reads the clock of the calling thread, so time spent off the processor does not
    // count towards the length.
    do clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    while (std::chrono::seconds(now.tv_sec - start.tv_sec) + std::chrono::nanoseconds(now.tv_nsec - start.tv_nsec) <
           length);
  };
  ProgramThread program;
  program.Start([&] {
    spin(30ms);
    program.Yield();
    return 0;
  });
  const auto afterWork = program.BodyCpuTime();
  EXPECT_GE(afterWork, 30ms);
  spin(100ms);
  // The controller has just used 100 ms; counting that for the body would far exceed the 20 ms of
  // slack.
  EXPECT_LT(program.BodyCpuTime() - afterWork, 20ms);
  program.Resume();
  EXPECT_EQ(program.BodyCpuTime(), 0ns);  // ended
}

TEST(ProgramThread, ABodyThatNeverYieldsStopsTheProcessWithAMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        std::atomic<bool> stop{false};
        ProgramThread program(std::chrono::milliseconds(50));
        program.Start([&stop] {
          // Nothing sets stop, so this turn outlasts the 50 ms limit.
          while (!stop.load()) {
          }
          return 0;
        });
      },
      "neither waited for input nor ended");
}

}  // namespace
}  // namespace host
