#include "kernel/alias_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string_view>

#include "kernel/dos_names.h"
#include "kernel/unique_fd.h"
#include "kernel/user_folders.h"

namespace kernel {
namespace {

std::filesystem::path RecordFolder() { return UserDataFolder() / "aliases"; }

std::filesystem::path RecordFile(const struct stat& directory) {
  return RecordFolder() / (std::to_string(directory.st_dev) + "-" + std::to_string(directory.st_ino));
}

// Pairs of NUL-terminated texts, the DOS name first: host names may hold any byte but NUL.
AliasRecord Parse(std::string_view text) {
  AliasRecord record;
  while (!text.empty()) {
    const auto end = text.find('\0');
    const auto hostEnd = end == std::string_view::npos ? end : text.find('\0', end + 1);
    if (hostEnd == std::string_view::npos) break;
    const auto dosName = text.substr(0, end);
    const auto hostName = text.substr(end + 1, hostEnd - end - 1);
    if (IsValidDosName(dosName) && dosName.find('~') != std::string_view::npos && !hostName.empty()) {
      record.emplace(hostName, dosName);
    }
    text.remove_prefix(hostEnd + 1);
  }
  return record;
}

std::string Serialized(const AliasRecord& record) {
  std::string text;
  for (const auto& [hostName, dosName] : record) {
    text.append(dosName).push_back('\0');
    text.append(hostName).push_back('\0');
  }
  return text;
}

bool WriteWhole(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

bool Replace(const std::filesystem::path& file, const AliasRecord& record) {
  std::string temporary = file.string() + ".XXXXXX";
  UniqueFd fd(::mkstemp(temporary.data()));
  if (!fd) return false;
  if (!WriteWhole(fd.get(), Serialized(record)) || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

AliasRecord ReadAliasRecord(const struct stat& directory) {
  std::ifstream in(RecordFile(directory), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Parse(text);
}

bool UpdateAliasRecord(const struct stat& directory, const std::function<void(AliasRecord&)>& update) {
  std::error_code error;
  std::filesystem::create_directories(RecordFolder(), error);
  UniqueFd lock(::open((RecordFolder() / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (!lock || ::flock(lock.get(), LOCK_EX) != 0) return false;
  AliasRecord record = ReadAliasRecord(directory);
  const AliasRecord before = record;
  update(record);
  return record == before || Replace(RecordFile(directory), record);
}

}  // namespace kernel
