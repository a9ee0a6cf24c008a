// Everything SHELL remembers between calls, one member per module (see layer_state.h).
#pragma once

#include "layer_state.h"

namespace shell {

struct ShellState {
  win16::ModuleState helpViewer;
  win16::ModuleState programManager;
};

inline ShellState& Shell() { return win16::Current<ShellState>(); }

}  // namespace shell
