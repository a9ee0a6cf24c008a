#include "kernel/host_listings.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <map>

#include "kernel/kernel_state.h"
#include "kernel/unique_fd.h"
#include "kernel/win16_listing_cache.h"

namespace kernel {
namespace {

// Every change to a directory's names, and the directory itself going away.
constexpr std::uint32_t kChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

struct KeptListing {
  HostListing listing;
  std::multiset<std::string> expected;  // names this process made, whose word is still to come
};

struct ListingCache {
  int holders = 0;
  UniqueFd changes;                    // the inotify instance
  std::set<int> watches;               // those added while the cache is held
  std::map<int, KeptListing> byWatch;  // by watch descriptor: one per directory, whatever its path
};

ListingCache& Cache() { return Kernel().listingCache.Get<ListingCache>(); }

// A creation this process expects keeps the listing; any other word drops it.
void Apply(ListingCache& cache, const inotify_event& event) {
  if (event.mask & IN_Q_OVERFLOW) {
    cache.byWatch.clear();
    return;
  }
  const auto kept = cache.byWatch.find(event.wd);
  if (kept == cache.byWatch.end()) return;
  if ((event.mask & IN_CREATE) && event.len > 0) {
    const auto expected = kept->second.expected.find(event.name);
    if (expected != kept->second.expected.end()) {
      kept->second.expected.erase(expected);
      return;
    }
  }
  cache.byWatch.erase(kept);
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
  }
}

}  // namespace

HostListing KeptOrListed(const std::filesystem::path& directory, const std::function<HostListing()>& list) {
  auto& cache = Cache();
  if (cache.holders == 0 || !cache.changes) return list();
  TakeInChanges(cache);
  const int watch = ::inotify_add_watch(cache.changes.get(), directory.c_str(), kChanges);
  if (watch < 0) return list();
  cache.watches.insert(watch);
  if (const auto kept = cache.byWatch.find(watch); kept != cache.byWatch.end()) return kept->second.listing;
  // Watched before it is read, so that no change after the reading goes unheard.
  HostListing listing = list();
  cache.byWatch[watch].listing = listing;
  return listing;
}

void NoteCreatedEntry(int directoryFd, const std::string& name) {
  auto& cache = Cache();
  // The host's word of this creation is queued already: what is queued is taken in only once
  // the creation is expected.
  if (cache.holders == 0 || !cache.changes) return;
  const std::string path = "/proc/self/fd/" + std::to_string(directoryFd);
  const int watch = ::inotify_add_watch(cache.changes.get(), path.c_str(), kChanges);
  const auto kept = cache.byWatch.find(watch);
  if (kept == cache.byWatch.end()) return;
  kept->second.listing.names.push_back(name);
  kept->second.expected.insert(name);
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

void Win16EndListingCache() {
  auto& cache = kernel::Cache();
  if (cache.holders == 0 || --cache.holders > 0) return;
  for (const int watch : cache.watches) ::inotify_rm_watch(cache.changes.get(), watch);
  cache.watches.clear();
  cache.byWatch.clear();
}
