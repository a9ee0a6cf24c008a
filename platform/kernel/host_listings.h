// The names a host directory holds, as readdir(2) gives them, and what the DOS view keeps of the
// host while a listing cache is held (win16_listing_cache.h): the listings of directories and
// the directories that paths were resolved through.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "kernel/link_confinement.h"
#include "kernel/unique_fd.h"

namespace kernel {

struct DosEntry {
  std::string dosName;   // Windows-1252, upper case
  std::string hostName;  // UTF-8, as on the host
};

struct HostListing {
  std::vector<std::string> names;  // in the order the host lists them
  std::set<std::string> links;     // the names that are, or may be, symbolic links
  // Each name that Windows-1252 can spell, so spelled in upper case: the names a DOS component
  // may find without regard to case.
  std::unordered_set<std::string> upperSpellings;
  // The DOS names of all the names, sorted by DOS name, once they are worked out: they change
  // only with the names.
  mutable std::shared_ptr<const std::vector<DosEntry>> dosEntries;

  void Add(std::string name, bool mayBeLink);
};

// A directory the DOS view reads: by its path, or, when the cache keeps it, through its open
// descriptor, with the watch that tells of its changes.
struct HostDirectory {
  const std::string& path;  // see host_path.h
  int fd = -1;
  int watch = -1;  // given only by the resolution that has just taken in the host's changes
};

// The listing of the directory: the one kept, while the cache is held and nothing has changed
// the directory since; otherwise what `list` reads, kept for the next time.
std::shared_ptr<const HostListing> KeptOrListed(const HostDirectory& directory,
                                                const std::function<HostListing()>& list);
// The listing kept of a directory that comes with its watch, without reading it; null when none
// is kept.
std::shared_ptr<const HostListing> KeptListingOf(const HostDirectory& directory);
// This process made the entry `name` (no link) in the directory open as `directoryFd`, watched
// as `watch` when known (-1 otherwise): a kept listing of it takes the name, and the host's word
// of the change is expected.
void NoteCreatedEntry(int directoryFd, int watch, const std::string& name);

// A directory that paths were resolved through, kept while nothing changes it or the way to it.
struct KeptDirectory {
  std::string host;
  std::vector<std::string> dosComponents;
  std::shared_ptr<const UniqueFd> fd;  // O_PATH, checked inside the drive when it was kept
  std::vector<int> way;                // the watches of the drive's folder and each directory down to it
  struct stat info;
  LinkConfinement confinement;  // with the drive's real folder found once

  int Watch() const { return way.back(); }
};

// What the cache keeps for a way (the drive and DOS components from the root, as the program
// wrote them), looked up after taking in the host's changes: nothing while the cache is not
// held; `stamp` tells KeepDirectory whether anything changed since. `root` is what the host says
// now of the drive's folder: another directory in its place lets go of every kept one.
struct KeptLookup {
  bool held = false;
  std::shared_ptr<const KeptDirectory> directory;
  std::uint64_t stamp = 0;
};
// While a moment is held (win16_listing_cache.h), the drive's folder as the moment's first look
// found it ready; false when it has not looked yet, or no moment or cache is held.
bool RootSeenThisMoment(int drive, struct stat& root);
// While a moment is held, what lstat(2) has just said of an entry that is no link (by the host
// path of its directory and its name), so that resolving a path to it in the same moment need
// not ask the host again; any word of a change from the host lets go of all of them.
void NoteEntrySeenThisMoment(std::string_view directory, std::string_view name, const struct stat& info);
bool EntrySeenThisMoment(std::string_view directory, std::string_view name, struct stat& info);
KeptLookup FindKeptDirectory(const std::string& way, int drive, const struct stat& root);
// For a path that failed while a moment is held: takes in the host's word of changes and, when
// any came since the moment's first look, lets the moment look anew (the drive's folder and the
// host's changes) and says so, the path being worth resolving again.
bool RenewMomentIfHostChanged();
// Keeps the directory for the way, unless the host changed a directory on it since the lookup;
// the directory, kept or not.
std::shared_ptr<const KeptDirectory> KeepDirectory(const std::string& way, const KeptLookup& lookup,
                                                   KeptDirectory directory);
// Watches a directory before it is looked into, so that no change after goes unheard; -1 when
// the cache is not held or the host will not watch it. For a walk that has just looked at the
// drive's folder: a path watched since the last change heard gets its watch again.
int WatchDirectory(const std::string& directory);
// What the drive's links may lead to (LinkConfinement::OfDrive), found once while the cache is
// held and the drive's folder stays the one it found, so that its real folder is looked up once.
LinkConfinement KeptConfinementOf(int drive);
// The process's file mode creation mask and effective user and group, each read once while
// the cache is held.
mode_t KeptUmask(mode_t (*read)());
struct HostUser {
  uid_t uid;
  gid_t gid;
};
HostUser KeptUser(HostUser (*read)());

}  // namespace kernel
