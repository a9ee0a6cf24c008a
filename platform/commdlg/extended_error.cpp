/*
 * Keeps one error code in the shared common-dialog state, where a failing call sets it and
 * CommDlgExtendedError reads it.
 */
#include "commdlg/extended_error.h"

#include "commdlg/commdlg_state.h"

namespace commdlg {
namespace {

struct ExtendedError {
  DWORD code = 0;
};

DWORD& LastError() { return Commdlg().extendedError.Get<ExtendedError>().code; }

}  // namespace

void SetExtendedError(DWORD code) { LastError() = code; }

}  // namespace commdlg

DWORD CommDlgExtendedError() { return commdlg::LastError(); }
