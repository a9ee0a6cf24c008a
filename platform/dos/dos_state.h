// Everything DOS3Call remembers between calls, one member per module (see layer_state.h). The
// task's current drive, directories and last error belong to KERNEL, which keeps them.
#pragma once

#include "layer_state.h"

namespace dos {

struct DosState {
  win16::ModuleState fileSearches;
  win16::ModuleState lastUnpackedTime;
};

inline DosState& Dos() { return win16::Current<DosState>(); }

}  // namespace dos
