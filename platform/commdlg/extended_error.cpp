#include "commdlg/extended_error.h"

#include "commdlg/commdlg_state.h"

namespace commdlg {

CommdlgState& State() {
  static CommdlgState state;
  return state;
}

}  // namespace commdlg

DWORD CommDlgExtendedError() { return commdlg::State().extendedError; }
