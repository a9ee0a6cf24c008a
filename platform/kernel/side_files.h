// Files the platform keeps beside a program's files for a moment: a new content written in
// full before it takes a file's place. Where the host allows, a side file has no name while it
// is written (O_TMPFILE), so that a program stopped on the way leaves nothing behind; it is
// named just before it takes the file's place. Its host name begins with ".win16~", which no
// DOS name can spell and the DOS view never lists, and carries a random part, so that a side
// file is never another file, nor another save's side file.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "kernel/unique_fd.h"

namespace kernel {

bool IsSideFileName(std::string_view hostName);

// Writes the whole of `text` at the file's position; false when the host stops short.
bool WriteWhole(int fd, std::string_view text);

// A side file's name, removed with it unless it was given to the file it became.
class SideFileName {
 public:
  SideFileName() = default;
  explicit SideFileName(std::filesystem::path path) : path_(std::move(path)) {}
  SideFileName(SideFileName&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  SideFileName& operator=(SideFileName&& other) noexcept;
  ~SideFileName() { Remove(); }

  const std::filesystem::path& path() const { return path_; }
  // The name has been renamed away: nothing is left to remove.
  void Forget() { path_.clear(); }

 private:
  void Remove();
  std::filesystem::path path_;
};

struct SideFile {
  UniqueFd fd;  // open for reading and writing
  SideFileName name;  // empty while it has none
};

// A renamed name is for keeps once the call returns; the host keeps it only when the directory
// that holds it reaches the disk, so that a power cut right after cannot bring back the old one.
void FlushDirectoryOf(const std::filesystem::path& file);

// A new, empty side file in `directory` with the permission bits `mode` (less the umask);
// nullopt with errno set when the host refuses it.
std::optional<SideFile> CreateSideFile(const std::filesystem::path& directory, mode_t mode);

// Gives the side file open as `fd`, made in `directory` without a name, its name there;
// nullopt with errno set when the host refuses it.
std::optional<SideFileName> NameSideFile(int fd, const std::filesystem::path& directory);

// Gives the side file `name` as well, a link that never replaces anything: false, with errno
// set, when the name is taken or the host refuses it. Its side name, if it has one, still goes
// with it.
bool LinkSideFileAs(const SideFile& file, const std::filesystem::path& name);

}  // namespace kernel
