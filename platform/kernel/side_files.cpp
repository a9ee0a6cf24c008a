/*
 * Creates temporary files, writes them and gives them names. CreateSideFile prefers a file without
 * a name and falls back to a randomly named one; once the content is written, NameSideFile or
 * LinkSideFileAs links it into a directory. A SideFileName owns its name and unlinks it when
 * destroyed, so after a rename Forget must be called.
 */
#include "kernel/side_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace kernel {
namespace {

constexpr std::string_view kPrefix = ".win16~";
constexpr int kAttempts = 16;

constexpr const char* kOpenFiles = "/proc/self/fd";

std::string OpenFilePath(int fd) { return std::string(kOpenFiles) + "/" + std::to_string(fd); }

std::filesystem::path SideFilePath(const std::filesystem::path& directory) {
  std::random_device source;
  char name[32];
  std::snprintf(name, sizeof name, "%.*s%08x%08x", static_cast<int>(kPrefix.size()), kPrefix.data(), source(),
                source());
  return directory / name;
}

}  // namespace

bool IsSideFileName(std::string_view hostName) { return hostName.starts_with(kPrefix); }

bool WriteWhole(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    // The host may take only part: of 10 bytes with 4 written, the loop goes on with the other 6.
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

SideFileName& SideFileName::operator=(SideFileName&& other) noexcept {
  if (this != &other) {
    Remove();
    // Emptying the other object leaves one owner, so its destructor does not unlink the name taken
    // over here.
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

void SideFileName::Remove() {
  if (!path_.empty()) ::unlink(path_.c_str());
  path_.clear();
}

void FlushDirectoryOf(const std::filesystem::path& file) {
  const UniqueFd directory(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory) ::fsync(directory.get());
}

std::optional<SideFile> CreateSideFile(const std::filesystem::path& directory, mode_t mode) {
  // An unnamed file gets its name through /proc, so it is made only where /proc is there.
  if (::access(kOpenFiles, X_OK) == 0) {
    UniqueFd fd(::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
    if (fd) return SideFile{std::move(fd), {}};
    // These errors can mean that the host does not support unnamed files, so a named one is tried;
    // any other ends the attempt.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return std::nullopt;
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    auto path = SideFilePath(directory);
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd) return SideFile{std::move(fd), SideFileName(std::move(path))};
    // Only a name already taken is worth another random one.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<SideFileName> NameSideFile(int fd, const std::filesystem::path& directory) {
  const std::string open = OpenFilePath(fd);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    auto path = SideFilePath(directory);
    // The /proc entry is a symbolic link, so it must be followed to reach the open file itself.
    // linkat never replaces an existing name and reports EEXIST instead.
    if (::linkat(AT_FDCWD, open.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return SideFileName(std::move(path));
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool LinkSideFileAs(const SideFile& file, const std::filesystem::path& name) {
  const std::string from = file.name.path().empty() ? OpenFilePath(file.fd.get()) : file.name.path().string();
  return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

}  // namespace kernel
