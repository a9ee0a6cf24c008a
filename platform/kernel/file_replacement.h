// File replacements on resolved DOS paths (the host side of win16_file_replacement.h).
#pragma once

#include <filesystem>

#include "kernel/dos_path_resolver.h"
#include "kernel/dos_result.h"
#include "kernel/open_files.h"
#include "types.h"

namespace kernel {

// The file a target leads to once every link is followed; for a file not there yet, the name
// in its directory's real place.
std::filesystem::path FileBehindLinks(const HostTarget& target);

DosResult<HFILE> CreateReplacement(const HostTarget& target);
// Puts what was written to `file`, a replacement, in the place of its target; 0 or the DOS error.
WORD CommitReplacement(OpenFile& file);

}  // namespace kernel
