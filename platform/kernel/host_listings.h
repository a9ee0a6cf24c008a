// The names a host directory holds, as readdir(2) gives them, and the listings kept while a
// listing cache is held (win16_listing_cache.h).
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kernel {

struct HostListing {
  std::vector<std::string> names;  // in the order the host lists them
  std::set<std::string> links;     // the names that are, or may be, symbolic links
};

// The listing of `directory`: the one kept, while the cache is held and nothing has changed
// the directory since; otherwise what `list` reads, kept for the next time.
HostListing KeptOrListed(const std::filesystem::path& directory, const std::function<HostListing()>& list);
// This process made the entry `name` (no link) in the directory open as `directoryFd`: a kept
// listing of it takes the name, and the host's word of the change is expected.
void NoteCreatedEntry(int directoryFd, const std::string& name);

}  // namespace kernel
