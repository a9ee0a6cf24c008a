// Opening and creating files on resolved DOS paths, shared by _lopen, _lcreat and OpenFile.
#pragma once

#include "kernel/dos_path_resolver.h"
#include "kernel/dos_result.h"
#include "types.h"

namespace kernel {

// `mode`: access in bits 0-2 (0 read, 1 write, 2 both), sharing in bits 4-6.
DosResult<HFILE> OpenDosFile(const HostTarget& target, UINT mode);
// Creates the file, or cuts an existing one to length 0, open for reading and writing.
DosResult<HFILE> CreateDosFile(const HostTarget& target, WORD attributes);

// Records the error for DOS function 59h and returns HFILE_ERROR.
HFILE FailWith(WORD code);

}  // namespace kernel
