// The task's open files, named by DOS handles.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>

#include "kernel/replacement.h"
#include "kernel/unique_fd.h"
#include "types.h"

namespace kernel {

struct OpenFile {
  UniqueFd fd;
  bool canRead = false;
  bool canWrite = false;
  // A last-write time given through DOS; later writes must not replace it, so it is given
  // again when the file is closed, as DOS writes it then, unless the task has written nothing
  // since (by any handle: `writesWhenTimeGiven` is what TaskWrites said when it was given).
  std::optional<struct timespec> lastWriteTime;
  std::uint64_t writesWhenTimeGiven = 0;
  // Set for a file replacement, whose descriptor is its side file.
  std::optional<Replacement> replacement;
};

// Handles 0 to 4 belong to the standard devices, so files begin at 5; like DOS, the lowest
// free handle is issued. Returns nullopt when the table is full.
std::optional<HFILE> AddOpenFile(OpenFile file);
OpenFile* FindOpenFile(HFILE handle);
void RemoveOpenFile(HFILE handle);

// Every change to a file's content by the task counts once here.
void NoteWrite();
std::uint64_t TaskWrites();

}  // namespace kernel
