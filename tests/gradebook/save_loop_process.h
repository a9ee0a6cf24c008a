// The save loop program (tests/save_loop) run as a process of its own.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

class SaveLoopProcess {
 public:
  // Saves `directory`/`name` `count` times (0: until killed) with the images of `seed` and
  // `seed` + 1 in turn, with `driveC` as its C:.
  SaveLoopProcess(const std::filesystem::path& directory, const std::filesystem::path& driveC,
                  const std::string& name, int seed, long count);
  ~SaveLoopProcess();
  SaveLoopProcess(const SaveLoopProcess&) = delete;
  SaveLoopProcess& operator=(const SaveLoopProcess&) = delete;

  bool Running();
  void Kill();
  // Waits for its end; the number of saves it reports to have succeeded, -1 if it failed.
  long Wait();

 private:
  // Whether it has ended; its wait status is then kept.
  bool Reap(int waitFlags);

  pid_t pid_ = -1;
  int output_ = -1;
  std::optional<int> status_;
};
