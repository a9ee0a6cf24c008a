#include "kernel/dos_directory.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "kernel/ansi_case.h"
#include "kernel/dos_names.h"
#include "text/conversion.h"

namespace kernel {
namespace {

constexpr int kLastAliasNumber = 9;

struct DirectoryCloser {
  void operator()(DIR* directory) const { ::closedir(directory); }
};

// In the order the host lists them.
std::vector<std::string> HostNames(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, DirectoryCloser> listing(::opendir(directory.c_str()));
  if (!listing) return names;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name(entry->d_name);
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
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

// A valid 8.3 spelling of a host name, in upper case.
std::optional<std::string> ShortSpelling(std::string_view hostName) {
  const auto ansi = text::AnsiFromUtf8(hostName);
  if (!ansi || !IsValidDosName(*ansi)) return std::nullopt;
  return AnsiUpperCopy(*ansi);
}

// Names that spell the same 8.3 name: the one already in upper case keeps it, else the first
// in host order; the others count as long names.
void ClaimShortNames(const std::vector<std::string>& hostNames, std::vector<DosEntry>& entries,
                     std::vector<std::string>& longNames) {
  std::map<std::string, std::vector<std::string>> spellers;
  for (const auto& hostName : hostNames) {
    if (const auto spelling = ShortSpelling(hostName)) {
      spellers[*spelling].push_back(hostName);
    } else {
      longNames.push_back(hostName);
    }
  }
  for (const auto& [dosName, names] : spellers) {
    const auto exact = std::find(names.begin(), names.end(), text::Utf8FromAnsi(dosName));
    const auto owner = exact != names.end() ? exact : names.begin();
    entries.push_back({dosName, *owner});
    for (auto it = names.begin(); it != names.end(); ++it) {
      if (it != owner) longNames.push_back(*it);
    }
  }
}

void AssignAliases(const std::vector<std::string>& longNames, std::vector<DosEntry>& entries) {
  std::set<std::string> taken;
  for (const auto& entry : entries) taken.insert(entry.dosName);
  std::map<std::string, int> plainUses;
  for (const auto& name : longNames) ++plainUses[PlainAlias(AliasPartsOf(text::AnsiFromUtf8Lossy(name)))];
  std::vector<std::string> hashed;
  for (const auto& name : longNames) {
    const auto plain = PlainAlias(AliasPartsOf(text::AnsiFromUtf8Lossy(name)));
    if (plainUses[plain] == 1 && !taken.contains(plain)) {
      entries.push_back({plain, name});
    } else {
      hashed.push_back(name);
    }
  }
  for (const auto& entry : entries) taken.insert(entry.dosName);
  for (const auto& name : hashed) {
    const auto parts = AliasPartsOf(text::AnsiFromUtf8Lossy(name));
    for (int number = 1; number <= kLastAliasNumber; ++number) {
      auto alias = HashedAlias(parts, name, number);
      if (taken.insert(alias).second) {
        entries.push_back({std::move(alias), name});
        break;
      }
    }
  }
}

// Sorted by DOS name.
std::vector<DosEntry> DosEntriesOf(std::vector<std::string> hostNames) {
  std::sort(hostNames.begin(), hostNames.end());
  std::vector<DosEntry> entries;
  std::vector<std::string> longNames;
  ClaimShortNames(hostNames, entries, longNames);
  AssignAliases(longNames, entries);
  std::sort(entries.begin(), entries.end(),
            [](const DosEntry& a, const DosEntry& b) { return a.dosName < b.dosName; });
  return entries;
}

}  // namespace

std::vector<DosEntry> ListDosDirectory(const std::filesystem::path& hostDirectory) {
  return DosEntriesOf(HostNames(hostDirectory));
}

std::optional<FoundDosEntry> FindDosEntry(const std::filesystem::path& hostDirectory,
                                          std::string_view dosComponent) {
  const std::string wanted = AnsiUpperCopy(dosComponent);
  // The upper-case spelling always owns its 8.3 name, so finding it spares a listing; what
  // lstat says of it also tells the caller whether it is a directory, unless it is a link.
  if (IsValidDosName(wanted)) {
    struct stat info;
    const std::string hostName = text::Utf8FromAnsi(wanted);
    const auto host = hostDirectory / hostName;
    if (::lstat(host.c_str(), &info) == 0) {
      FoundDosEntry found{{wanted, hostName}, std::nullopt};
      if (!S_ISLNK(info.st_mode) || ::stat(host.c_str(), &info) == 0) found.info = info;
      return found;
    }
  }
  auto hostNames = HostNames(hostDirectory);
  // Every alias has a '~' and every other DOS name is a host name's own spelling, so without
  // a '~' and without such a spelling there is nothing to find: the aliases of the directory,
  // the costly part, need working out only when one of them may be the answer.
  const bool spelled = std::any_of(hostNames.begin(), hostNames.end(),
                                   [&](const std::string& name) { return SpellsWithoutCase(name, wanted); });
  if (!spelled && wanted.find('~') == std::string::npos) return std::nullopt;
  const auto entries = DosEntriesOf(std::move(hostNames));
  for (const auto& entry : entries) {
    if (entry.dosName == wanted) return FoundDosEntry{entry, std::nullopt};
  }
  // Only names Windows-1252 can spell match by their host name; a lossy spelling would let
  // a '?' in the path stand for the characters it lost.
  for (const auto& entry : entries) {
    if (SpellsWithoutCase(entry.hostName, wanted)) return FoundDosEntry{entry, std::nullopt};
  }
  return std::nullopt;
}

std::optional<std::string> DosNameOfHostEntry(const std::filesystem::path& hostDirectory,
                                              std::string_view hostName) {
  // A valid 8.3 name already in upper case is its own DOS name whatever else the directory holds.
  if (const auto spelling = ShortSpelling(hostName); spelling && text::Utf8FromAnsi(*spelling) == hostName) {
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
