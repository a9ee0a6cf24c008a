/*
 * Owns one descriptor and one path, which Make sets and KeepAs or Remove clears. The destructor
 * calls Remove, so each way out must leave both members true to what is still open or on disk.
 */
#include "print/temporary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace print {

Outcome OutcomeOfError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return Outcome::OutOfDisk;
    case ENOMEM: return Outcome::OutOfMemory;
    default: return Outcome::Failed;
  }
}

Outcome TemporaryFile::Make(const std::string& directory, const std::string& prefix) {
  Remove();
  std::string pattern = directory + "/" + prefix + "XXXXXX";
  // mkstemp writes the unique name over the X's, so it needs a buffer it can change.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return OutcomeOfError(errno);
  // mkstemp makes the file private; a printed file is as readable as any the user makes.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  fd_ = fd;
  path_ = name.data();
  return Outcome::Done;
}

Outcome TemporaryFile::KeepAs(const std::string& target) {
  const int closed = ::close(fd_);
  // Cleared even when close failed, so that Remove does not close the number again.
  fd_ = -1;
  if (closed != 0 || std::rename(path_.c_str(), target.c_str()) != 0) {
    const Outcome outcome = OutcomeOfError(errno);
    Remove();
    return outcome;
  }
  // With no path left, a later Remove leaves the kept file alone.
  path_.clear();
  return Outcome::Done;
}

void TemporaryFile::Remove() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!path_.empty()) ::unlink(path_.c_str());
  path_.clear();
}

}  // namespace print
