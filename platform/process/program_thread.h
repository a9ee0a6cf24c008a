// A body of code on a thread of its own that runs only while its controller waits: control
// passes back and forth, so the two never run at the same time and share state without locks.
#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <time.h>

namespace host {

class ProgramThread {
 public:
  // Far longer than any step of a test takes, even under sanitizers.
  static constexpr std::chrono::milliseconds kStepLimit{60'000};

  explicit ProgramThread(std::chrono::milliseconds stepLimit = kStepLimit) : stepLimit_(stepLimit) {}
  // Joins a body that has ended; one that has not ends the process with a message, since a
  // thread left running would outlive what it uses.
  ~ProgramThread();
  ProgramThread(const ProgramThread&) = delete;
  ProgramThread& operator=(const ProgramThread&) = delete;

  // Starts `body` and returns once it yields or ends.
  void Start(std::function<int()> body);
  // On the body's thread: hands control back to the controller until it resumes the body.
  // Called on any other thread, it ends the process with a message: the controller would wait
  // for itself.
  void Yield();
  // Lets the body run until it yields again or ends. An exception that escaped the body is
  // thrown here. A body that neither yields nor ends within a generous time ends the process
  // with a message naming the cause, rather than hang a test forever.
  void Resume();

  bool Finished() const { return finished_; }
  int ExitCode() const { return exitCode_; }
  // The processor time the body's thread has used so far; zero once it has ended. Benchmarks
  // take it apart from the hand-over between the two threads, which a real program never pays.
  std::chrono::nanoseconds BodyCpuTime() const;

 private:
  enum class Turn { Body, Controller };

  void WaitUntilControllersTurn(std::unique_lock<std::mutex>& lock);

  const std::chrono::milliseconds stepLimit_;
  std::mutex mutex_;
  std::condition_variable turnChanged_;
  Turn turn_ = Turn::Controller;
  bool finished_ = false;
  int exitCode_ = 0;
  std::exception_ptr failure_;
  std::thread thread_;
  std::optional<clockid_t> bodyClock_;
};

}  // namespace host
