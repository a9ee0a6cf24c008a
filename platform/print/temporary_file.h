// A host file made under a unique name that is removed again unless it is kept.
#pragma once

#include <string>

#include "print/spool.h"

namespace print {

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile() { Remove(); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Makes "<directory>/<prefix>XXXXXX", readable as the host's new files are.
  Outcome Make(const std::string& directory, const std::string& prefix);
  int Fd() const { return fd_; }
  const std::string& Path() const { return path_; }
  // Closes the file and gives it the name `target`; nothing is removed afterwards.
  Outcome KeepAs(const std::string& target);
  // Closes and removes the file.
  void Remove();

 private:
  int fd_ = -1;
  std::string path_;
};

// The outcome of a host call that failed with `error`.
Outcome OutcomeOfError(int error);

}  // namespace print
