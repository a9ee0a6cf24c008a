#include "kernel/side_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace kernel {
namespace {

constexpr std::string_view kPrefix = ".win16~";
constexpr int kAttempts = 16;

std::string RandomPart() {
  std::random_device source;
  char text[17];
  std::snprintf(text, sizeof text, "%08x%08x", source(), source());
  return text;
}

}  // namespace

bool IsSideFileName(std::string_view hostName) { return hostName.starts_with(kPrefix); }

SideFileName& SideFileName::operator=(SideFileName&& other) noexcept {
  if (this != &other) {
    Remove();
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
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    auto path = directory / (std::string(kPrefix) + RandomPart());
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd) return SideFile{std::move(fd), SideFileName(std::move(path))};
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace kernel
