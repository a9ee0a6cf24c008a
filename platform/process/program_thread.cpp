/*
 * Passes control between a controller and a body thread, with `turn_` under `mutex_` saying whose
 * turn it is and `turnChanged_` announcing each change. Start and Resume give the turn to the body
 * and block until Yield, or the body's end, gives it back.
 */
#include "process/program_thread.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace host {

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "ProgramDriver: %s\n", what);
  std::fflush(stderr);
  std::abort();
}

}  // namespace

ProgramThread::~ProgramThread() {
  if (!thread_.joinable()) return;
  if (!finished_) Fail("the program is still running and cannot be ended");
  thread_.join();
}

void ProgramThread::Start(std::function<int()> body) {
  // Held until the wait below releases it, so `thread_` and `bodyClock_` are set before the body
  // runs; Yield compares against `thread_`'s id.
  std::unique_lock lock(mutex_);
  turn_ = Turn::Body;
  thread_ = std::thread([this, body = std::move(body)] {
    {
      // Waits until Start has let go of the lock, so that the body runs only in its turn.
      std::lock_guard start(mutex_);
    }
    int exitCode = 0;
    std::exception_ptr failure;
    try {
      exitCode = body();
    } catch (...) {
      // An exception leaving a thread's function would terminate the process, so it is kept for
      // the controller to rethrow.
      failure = std::current_exception();
    }
    std::lock_guard end(mutex_);
    exitCode_ = exitCode;
    failure_ = failure;
    finished_ = true;
    turn_ = Turn::Controller;
    turnChanged_.notify_all();
  });
  if (clockid_t clock; pthread_getcpuclockid(thread_.native_handle(), &clock) == 0) bodyClock_ = clock;
  WaitUntilControllersTurn(lock);
}

void ProgramThread::Yield() {
  if (std::this_thread::get_id() != thread_.get_id()) {
    Fail("the test itself waited for input (a message loop or modal box run from the test, not the program)");
  }
  std::unique_lock lock(mutex_);
  turn_ = Turn::Controller;
  turnChanged_.notify_all();
  turnChanged_.wait(lock, [this] { return turn_ == Turn::Body; });
}

void ProgramThread::Resume() {
  std::unique_lock lock(mutex_);
  if (finished_) return;
  turn_ = Turn::Body;
  turnChanged_.notify_all();
  WaitUntilControllersTurn(lock);
}

std::chrono::nanoseconds ProgramThread::BodyCpuTime() const {
  timespec used{};
  // The clock belongs to the thread and may not be read once that has ended.
  if (finished_ || !bodyClock_ || clock_gettime(*bodyClock_, &used) != 0) return {};
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

void ProgramThread::WaitUntilControllersTurn(std::unique_lock<std::mutex>& lock) {
  // The limit applies to each hand-over, not to the whole run.
  if (!turnChanged_.wait_for(lock, stepLimit_, [this] { return turn_ == Turn::Controller; })) {
    Fail("the program neither waited for input nor ended in time (a busy loop, or blocked outside the "
         "message queue)");
  }
  // Cleared as it is thrown, so a failure is reported once; a later Resume just returns.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace host
