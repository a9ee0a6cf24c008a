#include "kernel/alias_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string_view>

#include "kernel/dos_names.h"
#include "kernel/side_files.h"
#include "kernel/unique_fd.h"
#include "kernel/user_folders.h"

namespace kernel {
namespace {

std::filesystem::path RecordFolder() { return UserDataFolder() / "aliases"; }

std::filesystem::path RecordFile(const struct stat& directory) {
  return RecordFolder() / (std::to_string(directory.st_dev) + "-" + std::to_string(directory.st_ino));
}

// The directory's host path, then pairs of DOS name and host name, each text ended by a NUL:
// host names may hold any byte but NUL.
struct RecordText {
  std::string directory;
  AliasRecord record;
};

RecordText Parse(std::string_view text) {
  RecordText parsed;
  const auto pathEnd = text.find('\0');
  if (pathEnd == std::string_view::npos) return parsed;
  parsed.directory = text.substr(0, pathEnd);
  text.remove_prefix(pathEnd + 1);
  while (!text.empty()) {
    const auto end = text.find('\0');
    const auto hostEnd = end == std::string_view::npos ? end : text.find('\0', end + 1);
    if (hostEnd == std::string_view::npos) break;
    const auto dosName = text.substr(0, end);
    const auto hostName = text.substr(end + 1, hostEnd - end - 1);
    if (IsValidDosName(dosName) && dosName.find('~') != std::string_view::npos && !hostName.empty()) {
      parsed.record.emplace(hostName, dosName);
    }
    text.remove_prefix(hostEnd + 1);
  }
  return parsed;
}

RecordText ReadRecordFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Parse(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

std::string Serialized(const std::filesystem::path& directory, const AliasRecord& record) {
  std::string text = directory.string();
  text.push_back('\0');
  for (const auto& [hostName, dosName] : record) {
    text.append(dosName).push_back('\0');
    text.append(hostName).push_back('\0');
  }
  return text;
}

bool Replace(const std::filesystem::path& file, const std::filesystem::path& directory, const AliasRecord& record) {
  std::string temporary = file.string() + ".XXXXXX";
  UniqueFd fd(::mkstemp(temporary.data()));
  if (!fd) return false;
  if (!WriteWhole(fd.get(), Serialized(directory, record)) || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

// Records whose directory is gone, or is another directory now, are removed, so that the folder
// holds no more records than there are directories with aliases. Run when a record is added.
void RemoveStaleRecords() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(RecordFolder(), error)) {
    const auto name = entry.path().filename().string();
    if (name == "lock" || name.find('.') != std::string::npos) continue;
    const auto parsed = ReadRecordFile(entry.path());
    struct stat now;
    if (parsed.directory.empty() || ::stat(parsed.directory.c_str(), &now) != 0 || RecordFile(now) != entry.path()) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

}  // namespace

AliasRecord ReadAliasRecord(const struct stat& directory) { return ReadRecordFile(RecordFile(directory)).record; }

bool UpdateAliasRecord(const std::filesystem::path& directory, const struct stat& identity,
                       const std::function<void(AliasRecord&)>& update) {
  std::error_code error;
  std::filesystem::create_directories(RecordFolder(), error);
  UniqueFd lock(::open((RecordFolder() / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (!lock || ::flock(lock.get(), LOCK_EX) != 0) return false;
  const auto file = RecordFile(identity);
  const bool adding = !std::filesystem::exists(file, error);
  auto [recordedDirectory, record] = ReadRecordFile(file);
  const AliasRecord before = record;
  update(record);
  if (record == before && !recordedDirectory.empty()) return true;
  if (adding) RemoveStaleRecords();
  // Without its links, so that the record stays the directory's when a link to it goes.
  const auto real = std::filesystem::canonical(directory, error);
  return Replace(file, error ? directory : real, record);
}

}  // namespace kernel
