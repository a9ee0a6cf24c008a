// Host errors as the DOS error codes a program would have seen.
#pragma once

#include "types.h"

namespace kernel {

WORD DosErrorFromErrno(int hostError, WORD fallback);

}  // namespace kernel
