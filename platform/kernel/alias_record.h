// The DOS names a host directory's entries have been given, kept on disk so that a name, once
// given, stays with its entry for as long as the entry exists, in every process.
//
// One record per directory, named after the directory's device and inode number, in the
// user's data folder (aliases/), so that read-only directories keep theirs too and nothing is
// written among the user's files. A record names its directory's host path too, so that the
// records of directories that are gone can be told and removed (whenever a record is added). A record is replaced whole (written beside it, then renamed
// over it), so a reader sees the old record or the new one; writers take one lock shared by all
// records, read the record afresh and change it under that lock.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace kernel {

// Host name (as on the host) to its DOS name (Windows-1252, upper case, always with a '~').
using AliasRecord = std::map<std::string, std::string>;

// Empty when the directory has none or it cannot be read; entries that are no alias are
// passed over.
AliasRecord ReadAliasRecord(const struct stat& directory);

// Calls `update` with the record as it is now, under the writers' lock, and keeps what it
// leaves. False when the record could not be kept (the names given then last for this call
// only).
bool UpdateAliasRecord(const std::filesystem::path& directory, const struct stat& identity,
                       const std::function<void(AliasRecord&)>& update);

}  // namespace kernel
