#include "kernel/dos_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "kernel/alias_record.h"
#include "kernel/ansi_case.h"
#include "kernel/dos_names.h"
#include "kernel/host_listings.h"
#include "kernel/host_path.h"
#include "kernel/link_confinement.h"
#include "kernel/side_files.h"
#include "text/conversion.h"

namespace kernel {
namespace {

constexpr int kLastHashedNumber = 9;
constexpr int kLastCountedNumber = 999999;

struct DirectoryCloser {
  void operator()(DIR* directory) const { ::closedir(directory); }
};

// Through the descriptor of a kept directory, so that what is read is the directory watched.
DIR* OpenHostDirectory(const HostDirectory& directory) {
  if (directory.fd < 0) return ::opendir(directory.path.c_str());
  const int fd = ::openat(directory.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  DIR* host = ::fdopendir(fd);
  if (!host) ::close(fd);
  return host;
}

// The platform's own side files are not there for DOS.
HostListing ReadHostDirectory(const HostDirectory& directory) {
  HostListing listing;
  const std::unique_ptr<DIR, DirectoryCloser> host(OpenHostDirectory(directory));
  if (!host) return listing;
  while (const dirent* entry = ::readdir(host.get())) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == ".." || IsSideFileName(name)) continue;
    listing.Add(std::string(name), entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN);
  }
  return listing;
}

std::shared_ptr<const HostListing> ListHost(const HostDirectory& directory) {
  return KeptOrListed(directory, [&] { return ReadHostDirectory(directory); });
}

// lstat(2), or stat(2) with `follow`, of an entry of the directory.
int StatEntry(const HostDirectory& directory, const std::string& name, struct stat& info, bool follow) {
  const int flags = follow ? 0 : AT_SYMLINK_NOFOLLOW;
  if (directory.fd >= 0) return ::fstatat(directory.fd, name.c_str(), &info, flags);
  return ::fstatat(AT_FDCWD, HostPathJoin(directory.path, name).c_str(), &info, flags);
}

// Whether a host name, read as Windows-1252, is the upper-case DOS text asked for once cased.
bool SpellsWithoutCase(std::string_view hostName, std::string_view upperText) {
  // A character of UTF-8 begins with a byte that continues no other and becomes one character
  // of Windows-1252, so a name of another length is passed over before it is converted.
  const auto isLeadByte = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
  const auto characters = std::count_if(hostName.begin(), hostName.end(), isLeadByte);
  if (static_cast<std::size_t>(characters) != upperText.size()) return false;
  const auto spelling = text::AnsiFromUtf8(hostName);
  return spelling && AnsiUpperCopy(*spelling) == upperText;
}

// A valid 8.3 spelling of a host name, in upper case; a device's name is none, since DOS
// reaches the device by it.
std::optional<std::string> ShortSpelling(std::string_view hostName) {
  const auto ansi = text::AnsiFromUtf8(hostName);
  if (!ansi || !IsValidDosName(*ansi) || IsDosDeviceName(*ansi)) return std::nullopt;
  return AnsiUpperCopy(*ansi);
}

// The first alias no other entry has: BASE~1.EXT, then two characters, four hex digits of
// the name's hash and ~1 to ~9 (which depend on the name alone), then BASE~N counting on with
// the base cut to make room. Empty only once every such name is taken.
std::optional<std::string> FreeAlias(const std::string& hostName, const std::set<std::string>& taken) {
  const auto parts = AliasPartsOf(text::AnsiFromUtf8Lossy(hostName));
  const auto isFree = [&](const std::string& alias) { return !taken.contains(alias); };
  if (auto plain = PlainAlias(parts); isFree(plain)) return plain;
  for (int number = 1; number <= kLastHashedNumber; ++number) {
    if (auto hashed = HashedAlias(parts, hostName, number); isFree(hashed)) return hashed;
  }
  for (int number = 2; number <= kLastCountedNumber; ++number) {
    if (auto counted = CountedAlias(parts, number); isFree(counted)) return counted;
  }
  return std::nullopt;
}

// The DOS names of a directory's host names (sorted), given that `record` holds the aliases
// already given. Entries keep their recorded alias; a name that is its own 8.3 spelling takes
// it unless an alias has it, the one already in upper case first, then the first in host order;
// every other name gets a free alias, in host order. `fresh` tells whether any alias was new.
std::vector<DosEntry> AssignDosNames(const std::vector<std::string>& hostNames, const AliasRecord& record,
                                     bool& fresh) {
  std::vector<DosEntry> entries;
  std::set<std::string> taken;
  std::vector<const std::string*> unrecorded;
  for (const auto& hostName : hostNames) {
    const auto recorded = record.find(hostName);
    if (recorded != record.end() && taken.insert(recorded->second).second) {
      entries.push_back({recorded->second, hostName});
    } else {
      unrecorded.push_back(&hostName);
    }
  }
  std::map<std::string, std::vector<const std::string*>> spellers;
  std::vector<const std::string*> needAliases;
  for (const auto* hostName : unrecorded) {
    if (const auto spelling = ShortSpelling(*hostName)) {
      spellers[*spelling].push_back(hostName);
    } else {
      needAliases.push_back(hostName);
    }
  }
  for (const auto& [dosName, names] : spellers) {
    const std::string upperHostName = text::Utf8FromAnsi(dosName);
    const auto exact = std::find_if(names.begin(), names.end(),
                                    [&](const std::string* name) { return *name == upperHostName; });
    const auto owner = exact != names.end() ? exact : names.begin();
    const bool claimed = taken.insert(dosName).second;
    if (claimed) entries.push_back({dosName, **owner});
    for (auto it = names.begin(); it != names.end(); ++it) {
      if (!claimed || it != owner) needAliases.push_back(*it);
    }
  }
  std::sort(needAliases.begin(), needAliases.end(),
            [](const std::string* a, const std::string* b) { return *a < *b; });
  fresh = !needAliases.empty();
  for (const auto* hostName : needAliases) {
    if (auto alias = FreeAlias(*hostName, taken)) {
      taken.insert(*alias);
      entries.push_back({std::move(*alias), *hostName});
    }
  }
  return entries;
}

// Every alias given (a DOS name with a '~'), for the record.
AliasRecord RecordOf(const std::vector<DosEntry>& entries) {
  AliasRecord record;
  for (const auto& entry : entries) {
    if (entry.dosName.find('~') != std::string::npos) record.emplace(entry.hostName, entry.dosName);
  }
  return record;
}

// Sorted by DOS name. New aliases are kept in the directory's record before they are handed
// out, so that the next look, in this process or another, finds the same names.
std::vector<DosEntry> DosEntriesOf(const std::string& directory, std::vector<std::string> hostNames) {
  std::sort(hostNames.begin(), hostNames.end());
  struct stat identity;
  bool fresh = false;
  const bool known = ::stat(directory.c_str(), &identity) == 0;
  auto entries = AssignDosNames(hostNames, known ? ReadAliasRecord(identity) : AliasRecord{}, fresh);
  if (known && fresh) {
    UpdateAliasRecord(directory, identity, [&](AliasRecord& record) {
      entries = AssignDosNames(hostNames, record, fresh);
      record = RecordOf(entries);
    });
  }
  std::sort(entries.begin(), entries.end(),
            [](const DosEntry& a, const DosEntry& b) { return a.dosName < b.dosName; });
  return entries;
}

// Every host name has its DOS name whoever looks, so all take part in the naming; then the
// links that the confinement does not admit are dropped.
std::vector<DosEntry> VisibleDosEntries(const std::string& directory, const HostListing& listing,
                                        const LinkConfinement& confinement) {
  if (!listing.dosEntries) {
    listing.dosEntries = std::make_shared<const std::vector<DosEntry>>(DosEntriesOf(directory, listing.names));
  }
  auto entries = *listing.dosEntries;
  std::erase_if(entries, [&](const DosEntry& entry) {
    return listing.links.contains(entry.hostName) && !confinement.Admits(HostPathJoin(directory, entry.hostName));
  });
  return entries;
}

// The entry as an earlier look of the moment saw it, if one did.
std::optional<FoundDosEntry> AsSeenThisMoment(const HostDirectory& directory, const DosEntry& entry) {
  struct stat info;
  if (!EntrySeenThisMoment(directory.path, entry.hostName, info)) return std::nullopt;
  return FoundDosEntry{entry, info, false, true};
}

}  // namespace

std::vector<DosEntry> ListDosDirectory(const std::string& hostDirectory,
                                       const LinkConfinement& confinement) {
  return VisibleDosEntries(hostDirectory, *ListHost({hostDirectory}), confinement);
}

std::optional<FoundDosEntry> FindDosEntry(const HostDirectory& directory, std::string_view dosComponent,
                                          const LinkConfinement& confinement) {
  const std::string wanted = AnsiUpperCopy(dosComponent);
  const bool tilde = wanted.find('~') != std::string::npos;
  // Every alias has a '~' and every other DOS name is a host name's own spelling, so without
  // a '~' and without such a spelling there is nothing to find; a kept listing tells so
  // without asking the host.
  const auto nothingSpells = [&](const HostListing& listing) {
    return !tilde && !listing.upperSpellings.contains(wanted);
  };
  if (const auto kept = KeptListingOf(directory); kept && nothingSpells(*kept)) return std::nullopt;
  // The upper-case spelling owns its 8.3 name unless that is an alias given to another entry,
  // and aliases all have a '~', so finding a name without one spares a listing; what lstat
  // says of it also tells the caller whether it is a directory, unless it is a link.
  if (IsValidDosName(wanted) && !tilde && !IsDosDeviceName(wanted)) {
    const std::string hostName = text::Utf8FromAnsi(wanted);
    if (auto seen = AsSeenThisMoment(directory, {wanted, hostName})) return seen;
    struct stat info;
    if (StatEntry(directory, hostName, info, false) == 0) {
      // Only a link may lead out of the drive, so only a link's path is made to follow it.
      const bool link = S_ISLNK(info.st_mode);
      if (link && !confinement.Admits(HostPathJoin(directory.path, hostName), info)) return std::nullopt;
      FoundDosEntry found{{wanted, hostName}, std::nullopt, link};
      if (!found.mayBeLink || StatEntry(directory, hostName, info, true) == 0) found.info = info;
      return found;
    }
  }
  // The aliases of the directory, the costly part, need working out only when one of them may
  // be the answer.
  const auto listing = ListHost(directory);
  if (nothingSpells(*listing)) return std::nullopt;
  const auto entries = VisibleDosEntries(directory.path, *listing, confinement);
  const auto foundInListing = [&](const DosEntry& entry) {
    return AsSeenThisMoment(directory, entry).value_or(FoundDosEntry{entry, std::nullopt});
  };
  for (const auto& entry : entries) {
    if (entry.dosName == wanted) return foundInListing(entry);
  }
  // Only names Windows-1252 can spell match by their host name; a lossy spelling would let
  // a '?' in the path stand for the characters it lost.
  for (const auto& entry : entries) {
    if (SpellsWithoutCase(entry.hostName, wanted)) return foundInListing(entry);
  }
  return std::nullopt;
}

std::optional<std::string> DosNameOfHostEntry(const std::filesystem::path& hostDirectory,
                                              std::string_view hostName) {
  // A valid 8.3 name already in upper case is its own DOS name whatever else the directory
  // holds, unless it has a '~' that an alias of another entry may have taken first.
  if (const auto spelling = ShortSpelling(hostName);
      spelling && text::Utf8FromAnsi(*spelling) == hostName && spelling->find('~') == std::string::npos) {
    struct stat info;
    if (::lstat((hostDirectory / hostName).c_str(), &info) != 0) return std::nullopt;
    return spelling;
  }
  for (const auto& entry : ListDosDirectory(hostDirectory)) {
    if (entry.hostName == hostName) return entry.dosName;
  }
  return std::nullopt;
}

}  // namespace kernel
