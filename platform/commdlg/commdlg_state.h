// Everything the common dialogs remember between calls, one member per module (see
// layer_state.h), and the error every dialog call leaves for CommDlgExtendedError.
#pragma once

#include "layer_state.h"
#include "types.h"

namespace commdlg {

struct CommdlgState {
  win16::ModuleState extendedError;
  win16::ModuleState fileDialogs;
  win16::ModuleState printDialogs;
};

inline CommdlgState& Commdlg() { return win16::Current<CommdlgState>(); }

void SetExtendedError(DWORD code);

}  // namespace commdlg
