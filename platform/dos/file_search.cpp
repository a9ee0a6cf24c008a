/*
 * Takes a directory snapshot when a search starts and hands it out one entry per call. FindFirst
 * splits the path into directory and name pattern, collects every matching entry at once, stores
 * the list in the task's table under a fresh number and writes the first entry to the caller's
 * buffer. FindNext reads that number back from the buffer, finds the list and moves one entry on.
 * So files created or deleted between calls do not change a search already begun, and a program
 * may run several searches side by side, each with its own buffer.
 */
#include "dos/file_search.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "dos/dos.h"
#include "dos/dos_state.h"
#include "dos/dos_time.h"
#include "kernel/dos_directory.h"
#include "kernel/dos_names.h"
#include "kernel/dos_path_resolver.h"
#include "kernel/file_attributes.h"
#include "kernel/host_listings.h"
#include "kernel/host_path.h"
#include "kernel/unique_fd.h"

namespace dos {
namespace {

constexpr std::size_t kSearchesKept = 64;
// Sits in bytes 1 to 4, after the drive byte, with the search number in bytes 5 to 8.
constexpr std::byte kMark[] = {std::byte{'W'}, std::byte{'1'}, std::byte{'6'}, std::byte{'F'}};
constexpr std::size_t kMarkOffset = 1;
constexpr std::size_t kNumberOffset = 5;
// Eight characters, a dot, three more and the terminating zero.
constexpr std::size_t kNameSize = 13;
constexpr WORD kSelectiveBits = DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM | DOS_ATTR_DIRECTORY;

struct Found {
  std::string dosName;
  BYTE attributes = 0;
  PackedDateTime written;
  DWORD size = 0;
};

// `next` indexes the entry last handed out, so FindNext advances before it reads.
struct Search {
  std::uint32_t number = 0;
  std::vector<Found> results;
  std::size_t next = 0;
};

// Searches stand in the order they began, so the front one is the oldest and the first to be
// dropped.
struct SearchTable {
  std::deque<Search> searches;
  std::uint32_t lastNumber = 0;
};

SearchTable& Searches() { return Dos().fileSearches.Get<SearchTable>(); }

// An entry of the directory open as `directoryFd`, or, with AT_FDCWD, the file at `host`, as
// what it leads to when it is a link. What the host says of an entry that is none is kept for
// the moment, since a copy opens the files it finds right after.
std::optional<Found> Describe(int directoryFd, const std::string& host, std::string dosName) {
  struct stat info;
  const std::string name = directoryFd == AT_FDCWD ? host : std::string(kernel::HostFileName(host));
  // The first look does not follow links, so that a link can be told apart; a link is then looked
  // at again for its target, and one that leads nowhere is left out.
  if (::fstatat(directoryFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  if (S_ISLNK(info.st_mode)) {
    if (::fstatat(directoryFd, name.c_str(), &info, 0) != 0) return std::nullopt;
  } else if (directoryFd != AT_FDCWD) {
    kernel::NoteEntrySeenThisMoment(kernel::HostDirectoryPart(host), name, info);
  }
  Found found;
  found.dosName = std::move(dosName);
  found.attributes = static_cast<BYTE>(kernel::DosAttributesOfEntry(directoryFd, host, info));
  found.written = PackDateTime(info.st_mtime);
  // DOS has 32 bits for the size, so a file of 5 GB reports 4294967295 rather than a wrapped
  // figure.
  found.size = S_ISDIR(info.st_mode) ? 0 : static_cast<DWORD>(std::min<off_t>(info.st_size, UINT32_MAX));
  return found;
}

// Normal and read-only entries are always found; hidden, system and directory entries only
// when the search asks for each of their bits.
bool Wanted(const Found& found, WORD attributes) {
  // A hidden directory in a search that asks only for hidden entries keeps its directory bit here
  // and is passed over.
  return (found.attributes & kSelectiveBits & ~attributes) == 0;
}

// The directory's entries are looked at from the directory itself, held open for the search,
// which spares the host a walk from its root for each of them.
std::vector<Found> Collect(const kernel::HostTarget& directory, std::string_view pattern, WORD attributes) {
  std::vector<Found> results;
  const auto consider = [&](int directoryFd, const std::string& host, std::string dosName) {
    if (!kernel::MatchesDosPattern(pattern, dosName)) return;
    auto found = Describe(directoryFd, host, std::move(dosName));
    if (found && Wanted(*found, attributes)) results.push_back(std::move(*found));
  };
  // The root has neither of these two; elsewhere they come first and must match the pattern too.
  if (!directory.IsRoot() && (attributes & DOS_ATTR_DIRECTORY)) {
    consider(AT_FDCWD, directory.host, ".");
    consider(AT_FDCWD, kernel::HostParentPath(directory.host), "..");
  }
  const kernel::UniqueFd held(::open(directory.host.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  // If the directory cannot be held open, Describe falls back to each entry's full host path.
  const int entriesFd = held ? held.get() : AT_FDCWD;
  for (const auto& entry : kernel::ListDosDirectory(directory.host, directory.confinement)) {
    consider(entriesFd, kernel::HostPathJoin(directory.host, entry.hostName), entry.dosName);
  }
  return results;
}

void Fill(std::span<std::byte> buffer, int drive, const Search& search) {
  const Found& found = search.results[search.next];
  // Clearing first also ends the name with a zero, as at most 12 characters are copied.
  std::fill(buffer.begin(), buffer.end(), std::byte{0});
  buffer[0] = static_cast<std::byte>(drive + 1);
  std::memcpy(&buffer[kMarkOffset], kMark, sizeof kMark);
  std::memcpy(&buffer[kNumberOffset], &search.number, sizeof search.number);
  buffer[DOS_FIND_ATTRIBUTE] = static_cast<std::byte>(found.attributes);
  std::memcpy(&buffer[DOS_FIND_TIME], &found.written.time, 2);
  std::memcpy(&buffer[DOS_FIND_DATE], &found.written.date, 2);
  std::memcpy(&buffer[DOS_FIND_SIZE], &found.size, 4);
  std::memcpy(&buffer[DOS_FIND_NAME], found.dosName.data(), std::min(found.dosName.size(), kNameSize - 1));
}

bool HasWildcards(std::string_view pattern) { return pattern.find_first_of("*?") != std::string_view::npos; }

}  // namespace

WORD FindFirst(std::span<std::byte> buffer, std::string_view pattern, WORD attributes) {
  if (buffer.size() < static_cast<std::size_t>(DOS_FIND_BUFFER_SIZE)) return ERROR_INVALID_DATA;
  auto location = kernel::ParseDosPath(pattern);
  if (!location) return location.error();
  if (location->components.empty()) return ERROR_PATH_NOT_FOUND;
  // Copied out, since pop_back destroys the component and leaves only the directory to resolve.
  const std::string namePattern = location->components.back();
  location->components.pop_back();
  const auto directory = kernel::ResolveDosLocation(*location, kernel::CriticalErrors::Ask);
  if (!directory) return directory.error();
  struct stat info;
  if (!directory->Stat(info) || !S_ISDIR(info.st_mode)) return ERROR_PATH_NOT_FOUND;
  Search search;
  search.results = Collect(*directory, namePattern, attributes);
  // A pattern without wildcards names one file, so its failure is a missing file, not an exhausted
  // search.
  if (search.results.empty()) return HasWildcards(namePattern) ? ERROR_NO_MORE_FILES : ERROR_FILE_NOT_FOUND;
  auto& table = Searches();
  search.number = ++table.lastNumber;
  // Must come before the move into the table, which empties `search`.
  Fill(buffer, directory->drive, search);
  if (table.searches.size() == kSearchesKept) table.searches.pop_front();
  table.searches.push_back(std::move(search));
  return 0;
}

WORD FindNext(std::span<std::byte> buffer) {
  if (buffer.size() < static_cast<std::size_t>(DOS_FIND_BUFFER_SIZE)) return ERROR_INVALID_DATA;
  if (std::memcmp(&buffer[kMarkOffset], kMark, sizeof kMark) != 0) return ERROR_NO_MORE_FILES;
  std::uint32_t number = 0;
  std::memcpy(&number, &buffer[kNumberOffset], sizeof number);
  auto& searches = Searches().searches;
  const auto search = std::find_if(searches.begin(), searches.end(),
                                   [&](const Search& s) { return s.number == number; });
  if (search == searches.end()) return ERROR_NO_MORE_FILES;
  // With three results `next` goes 0, 1, 2; the call that makes it 3 drops the search and leaves
  // the buffer as it was.
  if (++search->next >= search->results.size()) {
    searches.erase(search);
    return ERROR_NO_MORE_FILES;
  }
  // The drive is read from the buffer before Fill clears it.
  Fill(buffer, std::to_integer<int>(buffer[0]) - 1, *search);
  return 0;
}

}  // namespace dos
