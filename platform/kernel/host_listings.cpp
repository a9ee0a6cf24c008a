#include "kernel/host_listings.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "kernel/ansi_case.h"
#include "kernel/drive_table.h"
#include "kernel/kernel_state.h"
#include "kernel/win16_listing_cache.h"
#include "text/conversion.h"

namespace kernel {
namespace {

// Every change to a directory's names, to its own attributes (its permissions decide whether
// the way through it is open), and the directory itself going away.
constexpr std::uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                   IN_MOVE_SELF | IN_ATTRIB | IN_ONLYDIR;

using Identity = std::pair<dev_t, ino_t>;

// Lets a map keyed by strings be asked with a view, without making a string of it.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct ListingCache {
  int holders = 0;
  UniqueFd changes;  // the inotify instance
  // By watch: one per directory, whatever its path.
  std::map<int, std::shared_ptr<HostListing>> listings;
  std::map<int, std::unordered_multiset<std::string>> expected;  // names this process made, whose word is to come
  std::unordered_map<std::string, std::shared_ptr<const KeptDirectory>> directories;  // by way
  std::array<std::optional<Identity>, kDriveCount> roots;  // each drive's folder as its ways were kept
  struct KeptConfinement {
    std::string folder;  // the drive's folder it was found for
    LinkConfinement confinement;
  };
  std::array<std::optional<KeptConfinement>, kDriveCount> confinements;
  std::uint64_t heard = 0;                                 // changes heard so far
  std::uint64_t everythingDroppedAt = 0;                   // what `heard` was when all was let go
  std::unordered_map<int, std::uint64_t> changedAt;        // by watch: what `heard` was at its last change
  std::optional<mode_t> umask;
  std::optional<HostUser> user;
  // By path: the watches set up since `heard` last moved.
  std::unordered_map<std::string, int> watchesByPath;
  std::uint64_t watchesByPathHeard = 0;
  // While a moment is held: whether its first look took in the host's changes, and each drive's
  // folder as the moment first found it.
  int momentHolders = 0;
  bool momentHeard = false;
  std::uint64_t momentHeardAt = 0;  // what `heard` was at the moment's first look
  std::array<std::optional<struct stat>, kDriveCount> momentRoots;
  // By the host path of the directory, then by name.
  using EntriesSeen = std::unordered_map<std::string, struct stat, TextHash, std::equal_to<>>;
  std::unordered_map<std::string, EntriesSeen, TextHash, std::equal_to<>> momentEntries;
};

ListingCache& Cache() { return Kernel().listingCache.Get<ListingCache>(); }

bool Held(const ListingCache& cache) { return cache.holders > 0 && cache.changes; }

// The moment looks anew at its next path: the drive's folder, the host's changes, the entries.
void ForgetMomentLook(ListingCache& cache) {
  cache.momentHeard = false;
  cache.momentRoots = {};
  cache.momentEntries.clear();
}

void DropEverything(ListingCache& cache) {
  cache.listings.clear();
  cache.directories.clear();
  cache.roots = {};
  cache.confinements = {};
  cache.momentEntries.clear();
  cache.everythingDroppedAt = ++cache.heard;
}

// A directory's entries changing moves the ways through it; the directory itself moving, going
// or changing its permissions moves every way that reaches it as well.
void DropWaysThrough(ListingCache& cache, int watch, bool itself) {
  std::erase_if(cache.directories, [&](const auto& kept) {
    const auto& way = kept.second->way;
    const auto end = itself ? way.end() : way.end() - 1;
    return std::find(way.begin(), end, watch) != end;
  });
}

// A creation this process expects keeps what is kept, and so does a change to the attributes
// of an entry, which its own watch reports when it matters; any other word drops the
// directory's listing and the ways through it.
void Apply(ListingCache& cache, const inotify_event& event) {
  cache.momentEntries.clear();
  if (event.mask & IN_Q_OVERFLOW) return DropEverything(cache);
  const bool itself = event.len == 0;
  if ((event.mask & IN_CREATE) && !itself) {
    auto& expected = cache.expected[event.wd];
    if (const auto name = expected.find(event.name); name != expected.end()) {
      expected.erase(name);
      return;
    }
  }
  if ((event.mask & IN_ATTRIB) && !itself) return;
  if (event.mask & IN_IGNORED) cache.expected.erase(event.wd);
  cache.listings.erase(event.wd);
  DropWaysThrough(cache, event.wd, itself);
  cache.changedAt[event.wd] = ++cache.heard;
}

void TakeInChanges(ListingCache& cache) {
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t length = ::read(cache.changes.get(), buffer, sizeof buffer);
    if (length <= 0) return;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      Apply(cache, *event);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    // A read that left room for more emptied the queue as it was.
    if (static_cast<std::size_t>(length) + sizeof(inotify_event) + NAME_MAX + 1 <= sizeof buffer) return;
  }
}

// A watch stays for the platform's life, as the instance does: setting one up goes through
// every entry the host has cached for the directory, which for a busy folder costs more than
// a whole small copy. Between holds, what it hears is only taken in.
int AddWatch(ListingCache& cache, const std::string& path) {
  return ::inotify_add_watch(cache.changes.get(), path.c_str(), kChanges);
}

// Watching a directory again goes through all its entries again, for the same watch. What a
// path was watched as holds while nothing is heard: the way to it is watched too, and the drive's
// folder looked at before each walk.
std::unordered_map<std::string, int>& WatchesByPath(ListingCache& cache) {
  if (cache.watchesByPathHeard != cache.heard) {
    cache.watchesByPath.clear();
    cache.watchesByPathHeard = cache.heard;
  }
  return cache.watchesByPath;
}

int AddPathWatch(ListingCache& cache, const std::string& path) {
  const int watch = AddWatch(cache, path);
  if (watch >= 0) WatchesByPath(cache)[path] = watch;
  return watch;
}

}  // namespace

void HostListing::Add(std::string name, bool mayBeLink) {
  if (const auto spelling = text::AnsiFromUtf8(name)) upperSpellings.insert(AnsiUpperCopy(*spelling));
  if (mayBeLink) links.insert(name);
  names.push_back(std::move(name));
  dosEntries.reset();
}

std::shared_ptr<const HostListing> KeptOrListed(const HostDirectory& directory,
                                                const std::function<HostListing()>& list) {
  auto& cache = Cache();
  if (!Held(cache)) return std::make_shared<HostListing>(list());
  int watch = directory.watch;
  if (watch < 0) {
    TakeInChanges(cache);
    watch = AddPathWatch(cache, directory.path);
    if (watch < 0) return std::make_shared<HostListing>(list());
  }
  if (const auto kept = cache.listings.find(watch); kept != cache.listings.end()) return kept->second;
  // Watched before it is read, so that no change after the reading goes unheard.
  auto listing = std::make_shared<HostListing>(list());
  cache.listings[watch] = listing;
  return listing;
}

std::shared_ptr<const HostListing> KeptListingOf(const HostDirectory& directory) {
  auto& cache = Cache();
  if (!Held(cache) || directory.watch < 0) return nullptr;
  const auto kept = cache.listings.find(directory.watch);
  return kept == cache.listings.end() ? nullptr : kept->second;
}

void NoteCreatedEntry(int directoryFd, int watch, const std::string& name) {
  auto& cache = Cache();
  // The host's word of this creation is queued already: what is queued is taken in only once
  // the creation is expected.
  if (!Held(cache)) return;
  if (watch < 0) watch = AddWatch(cache, "/proc/self/fd/" + std::to_string(directoryFd));
  if (watch < 0) return;
  cache.expected[watch].insert(name);
  const auto kept = cache.listings.find(watch);
  if (kept == cache.listings.end()) return;
  // A listing handed out stays as it was given.
  if (kept->second.use_count() > 1) kept->second = std::make_shared<HostListing>(*kept->second);
  kept->second->Add(name, false);
}

bool RootSeenThisMoment(int drive, struct stat& root) {
  const auto& cache = Cache();
  const auto& seen = cache.momentRoots[static_cast<std::size_t>(drive)];
  if (!Held(cache) || cache.momentHolders == 0 || !seen) return false;
  root = *seen;
  return true;
}

void NoteEntrySeenThisMoment(std::string_view directory, std::string_view name, const struct stat& info) {
  auto& cache = Cache();
  if (!Held(cache) || cache.momentHolders == 0) return;
  auto entries = cache.momentEntries.find(directory);
  if (entries == cache.momentEntries.end()) entries = cache.momentEntries.try_emplace(std::string(directory)).first;
  entries->second.insert_or_assign(std::string(name), info);
}

bool EntrySeenThisMoment(std::string_view directory, std::string_view name, struct stat& info) {
  const auto& cache = Cache();
  if (!Held(cache) || cache.momentHolders == 0) return false;
  const auto entries = cache.momentEntries.find(directory);
  if (entries == cache.momentEntries.end()) return false;
  const auto seen = entries->second.find(name);
  if (seen == entries->second.end()) return false;
  info = seen->second;
  return true;
}

bool RenewMomentIfHostChanged() {
  auto& cache = Cache();
  if (!Held(cache) || cache.momentHolders == 0 || !cache.momentHeard) return false;
  TakeInChanges(cache);
  if (cache.heard == cache.momentHeardAt) return false;
  ForgetMomentLook(cache);
  return true;
}

KeptLookup FindKeptDirectory(const std::string& way, int drive, const struct stat& root) {
  auto& cache = Cache();
  if (!Held(cache)) return {};
  if (cache.momentHolders == 0 || !cache.momentHeard) {
    TakeInChanges(cache);
    cache.momentHeardAt = cache.heard;
  }
  if (cache.momentHolders > 0) {
    cache.momentHeard = true;
    cache.momentRoots[static_cast<std::size_t>(drive)] = root;
  }
  const Identity identity{root.st_dev, root.st_ino};
  auto& kept = cache.roots[static_cast<std::size_t>(drive)];
  if (kept != identity) {
    if (kept) DropEverything(cache);
    cache.roots[static_cast<std::size_t>(drive)] = identity;
  }
  const auto found = cache.directories.find(way);
  return {true, found == cache.directories.end() ? nullptr : found->second, cache.heard};
}

std::shared_ptr<const KeptDirectory> KeepDirectory(const std::string& way, const KeptLookup& lookup,
                                                   KeptDirectory directory) {
  auto kept = std::make_shared<const KeptDirectory>(std::move(directory));
  auto& cache = Cache();
  if (!lookup.held || !Held(cache)) return kept;
  TakeInChanges(cache);
  const auto changedSince = [&](int watch) {
    const auto changed = cache.changedAt.find(watch);
    return changed != cache.changedAt.end() && changed->second > lookup.stamp;
  };
  if (cache.everythingDroppedAt > lookup.stamp || std::any_of(kept->way.begin(), kept->way.end(), changedSince)) {
    return kept;
  }
  cache.directories[way] = kept;
  return kept;
}

int WatchDirectory(const std::string& directory) {
  auto& cache = Cache();
  if (!Held(cache)) return -1;
  const auto& watches = WatchesByPath(cache);
  const auto known = watches.find(directory);
  return known != watches.end() ? known->second : AddPathWatch(cache, directory);
}

LinkConfinement KeptConfinementOf(int drive) {
  auto& cache = Cache();
  const auto& folder = DriveDirectory(drive);
  if (!Held(cache) || !folder) return LinkConfinement::OfDrive(drive);
  auto& kept = cache.confinements[static_cast<std::size_t>(drive)];
  if (!kept || kept->folder != folder->native()) kept = {folder->native(), LinkConfinement::OfDrive(drive)};
  return kept->confinement;
}

mode_t KeptUmask(mode_t (*read)()) {
  auto& cache = Cache();
  if (!Held(cache)) return read();
  if (!cache.umask) cache.umask = read();
  return *cache.umask;
}

HostUser KeptUser(HostUser (*read)()) {
  auto& cache = Cache();
  if (!Held(cache)) return read();
  if (!cache.user) cache.user = read();
  return *cache.user;
}

}  // namespace kernel

// The inotify instance lives as long as the platform: ending one waits for the host to be done
// with every event under way, which costs more than a small copy.
void Win16BeginListingCache() {
  auto& cache = kernel::Cache();
  if (cache.holders++ > 0) return;
  if (!cache.changes) cache.changes = kernel::UniqueFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  kernel::TakeInChanges(cache);
}

// The listings kept stay between holds, their watches hearing on: the next hold takes in what
// they heard before it answers from what was kept. The directories held open are let go: the
// host frees a removed directory only once no one holds it, which the next hold, coming after
// its removal, would pay for; walking a way again costs a line a few looks.
void Win16EndListingCache() {
  auto& cache = kernel::Cache();
  if (cache.holders == 0 || --cache.holders > 0) return;
  cache.directories.clear();
  cache.confinements = {};
  cache.umask.reset();
  cache.user.reset();
}

void Win16BeginListingMoment() { ++kernel::Cache().momentHolders; }

void Win16EndListingMoment() {
  auto& cache = kernel::Cache();
  if (cache.momentHolders == 0 || --cache.momentHolders > 0) return;
  kernel::ForgetMomentLook(cache);
}
