/*
 * Runs the save loop program as a child process with its standard output on a pipe. Running, Kill
 * and Wait all go through Reap, which collects the exit status once and keeps it; Wait then reads
 * the reported count from the pipe.
 */
#include "save_loop_process.h"

#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

SaveLoopProcess::SaveLoopProcess(const std::filesystem::path& directory, const std::filesystem::path& driveC,
                                 const std::string& name, int seed, long count) {
  int pipe[2];
  // Close-on-exec keeps the pipe ends out of other children started meanwhile; the child's copy on
  // standard output lacks the flag and stays open.
  if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the save loop");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  const std::string seedText = std::to_string(seed);
  const std::string countText = std::to_string(count);
  const char* arguments[] = {SAVE_LOOP_PROGRAM,    directory.c_str(),  driveC.c_str(), name.c_str(),
                             seedText.c_str(), countText.c_str(), nullptr};
  const int spawned =
      posix_spawn(&pid_, SAVE_LOOP_PROGRAM, &actions, nullptr, const_cast<char* const*>(arguments), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  output_ = pipe[0];
  if (spawned != 0) throw std::runtime_error("cannot start " SAVE_LOOP_PROGRAM);
}

SaveLoopProcess::~SaveLoopProcess() {
  Kill();
  ::close(output_);
}

bool SaveLoopProcess::Reap(int waitFlags) {
  int status;
  // Once reaped, the pid may belong to another process, so it is not waited for again.
  if (!status_ && ::waitpid(pid_, &status, waitFlags) == pid_) status_ = status;
  return status_.has_value();
}

bool SaveLoopProcess::Running() { return !Reap(WNOHANG); }

void SaveLoopProcess::Kill() {
  if (Running()) ::kill(pid_, SIGKILL);
  Reap(0);
}

// Reading empties the pipe, so a second call returns -1.
long SaveLoopProcess::Wait() {
  if (!Reap(0) || !WIFEXITED(*status_) || WEXITSTATUS(*status_) != 0) return -1;
  char text[32] = {};
  const ssize_t got = ::read(output_, text, sizeof text - 1);
  return got > 0 ? std::atol(text) : -1;
}
