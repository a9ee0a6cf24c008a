// What the common dialogs keep between calls.
#pragma once

#include "types.h"

namespace commdlg {

struct CommdlgState {
  DWORD extendedError = 0;  // CommDlgExtendedError's answer, set by every dialog call
};

CommdlgState& State();

}  // namespace commdlg
