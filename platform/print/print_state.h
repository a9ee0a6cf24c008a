// Everything the spooler remembers between calls, one member per module (see layer_state.h).
#pragma once

#include "layer_state.h"

namespace print {

struct PrintState {
  win16::ModuleState printers;
  win16::ModuleState libraries;
};

inline PrintState& Print() { return win16::Current<PrintState>(); }

}  // namespace print
