// What an open file replacement holds until it is committed or given up (see
// win16_file_replacement.h for what a program sees of it).
#pragma once

#include <filesystem>

#include "kernel/side_files.h"
#include "kernel/unique_fd.h"

namespace kernel {

struct Replacement {
  std::filesystem::path target;  // the file itself, every link followed
  // The file as it was, held with exclusive sharing while the replacement is open; none for
  // a file that did not exist.
  UniqueFd original;
  SideFileName side;  // where the new content is written; empty while it has no name
  // For a rewrite in place: where the complete copy waits until the rewrite is on the disk.
  // Empty when the side file replaces the file.
  std::filesystem::path kept;

  bool InPlace() const { return !kept.empty(); }
};

}  // namespace kernel
