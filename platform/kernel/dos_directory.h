// A host directory as DOS sees it: every entry with its DOS name (see dos_paths.h for the rule).
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/host_listings.h"
#include "kernel/link_confinement.h"

namespace kernel {

// Sorted by DOS name; "." and ".." are not listed, nor links the confinement does not admit.
// Empty when the directory cannot be read.
std::vector<DosEntry> ListDosDirectory(const std::string& hostDirectory,
                                       const LinkConfinement& confinement = {});

// An entry with what the host said of it (following a symbolic link) when the lookup asked for
// it by name; empty when it was found in a listing or its link leads nowhere.
struct FoundDosEntry {
  DosEntry entry;
  std::optional<struct stat> info;
  bool mayBeLink = true;  // false when lstat said it is none
  bool infoSeenThisMoment = false;  // `info` is what an earlier look of the moment said
};

// The entry a DOS component names: by its DOS name, or by its host name compared without
// regard to case; a link the confinement does not admit is not found.
std::optional<FoundDosEntry> FindDosEntry(const HostDirectory& directory, std::string_view dosComponent,
                                          const LinkConfinement& confinement);

// The DOS name of one host entry of the directory.
std::optional<std::string> DosNameOfHostEntry(const std::filesystem::path& hostDirectory,
                                              std::string_view hostName);

}  // namespace kernel
