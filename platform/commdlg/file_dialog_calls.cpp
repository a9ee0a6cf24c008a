// GetOpenFileName and GetSaveFileName: the record checked, the dialog run, the chosen name
// written back, and the task's directory put back when OFN_NOCHANGEDIR asks.
#include <algorithm>
#include <cstring>
#include <string>

#include "commdlg/commdlg_state.h"
#include "commdlg/extended_error.h"
#include "commdlg/file_dialog.h"
#include "commdlg/file_dialogs.h"
#include "kernel/dos_task.h"
#include "kernel/kernel.h"
#include "user/message_box.h"

namespace commdlg {
namespace {

constexpr DWORD kTemplateFlags = OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE;

// Why the record cannot be shown, or 0.
DWORD RecordError(const OPENFILENAME* ofn) {
  // The pointer is tested before anything is read through it, and the size before the other
  // fields, whose places are only known if the record is the expected one.
  if (ofn == nullptr) return CDERR_INITIALIZATION;
  if (ofn->lStructSize != sizeof(OPENFILENAME)) return CDERR_STRUCTSIZE;
  if (ofn->lpstrFile == nullptr || ofn->nMaxFile == 0) return CDERR_INITIALIZATION;
  if (ofn->Flags & kTemplateFlags) return CDERR_NOTEMPLATE;
  if ((ofn->Flags & OFN_ENABLEHOOK) && ofn->lpfnHook == nullptr) return CDERR_NOHOOK;
  return 0;
}

BOOL WriteBack(const FileDialog& dialog, OPENFILENAME& ofn) {
  const std::string& path = dialog.Chosen();
  // The NUL counts: "h:\a.mkl" has 8 characters and needs 9.
  const std::size_t needed = path.size() + 1;
  if (needed > ofn.nMaxFile) {
    // The size takes two bytes: 20 is stored as 20, then 0. A one-byte buffer gets only the error
    // code. No other field is changed on this path.
    if (ofn.nMaxFile >= 2) {
      ofn.lpstrFile[0] = static_cast<char>(LOBYTE(static_cast<WORD>(needed)));
      ofn.lpstrFile[1] = static_cast<char>(HIBYTE(static_cast<WORD>(needed)));
    }
    SetExtendedError(FNERR_BUFFERTOOSMALL);
    return FALSE;
  }
  std::memcpy(ofn.lpstrFile, path.c_str(), needed);
  const PathOffsets offsets = OffsetsOf(path);
  ofn.nFileOffset = offsets.file;
  ofn.nFileExtension = offsets.extension;
  if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
    // Leaves room for the NUL: with nMaxFileTitle 8, "algebra.mkl" is cut to "algebra".
    const std::size_t length = std::min<std::size_t>(path.size() - offsets.file, ofn.nMaxFileTitle - 1);
    std::memcpy(ofn.lpstrFileTitle, path.c_str() + offsets.file, length);
    ofn.lpstrFileTitle[length] = '\0';
  }
  ofn.nFilterIndex = dialog.FilterIndex();
  ofn.Flags = dialog.ReadOnlyChecked() ? (ofn.Flags | OFN_READONLY) : (ofn.Flags & ~OFN_READONLY);
  // Without an extension the offset is at the NUL and this is empty; the min keeps substr from
  // throwing.
  const std::string extension = path.substr(std::min<std::size_t>(offsets.extension, path.size()));
  // Case is ignored, and a missing extension differs from "mkl". With lpstrDefExt null the flag is
  // cleared.
  const bool different = ofn.lpstrDefExt && lstrcmpi(extension.c_str(), ofn.lpstrDefExt) != 0;
  ofn.Flags = different ? (ofn.Flags | OFN_EXTENSIONDIFFERENT) : (ofn.Flags & ~OFN_EXTENSIONDIFFERENT);
  return TRUE;
}

BOOL RunFileDialog(DialogKind kind, OPENFILENAME* ofn) {
  // Cleared first, so that a cancel leaves 0.
  SetExtendedError(0);
  if (const DWORD error = RecordError(ofn)) {
    SetExtendedError(error);
    return FALSE;
  }
  // Taken before Run, because filling the dialog already moves the current directory.
  const kernel::KeptCurrentPlace place;  // as the dialog found them
  FileDialog dialog(kind, *ofn);
  const int result = dialog.Run();
  // Done for a cancel or failure as well as for OK. The chosen path is already stored, so this
  // does not affect it.
  if (ofn->Flags & OFN_NOCHANGEDIR) place.PutBack();
  if (result == -1) SetExtendedError(CDERR_DIALOGFAILURE);
  if (result != IDOK) return FALSE;
  return WriteBack(dialog, *ofn);
}

}  // namespace
}  // namespace commdlg

BOOL GetOpenFileName(OPENFILENAME* ofn) { return commdlg::RunFileDialog(commdlg::DialogKind::Open, ofn); }
BOOL GetSaveFileName(OPENFILENAME* ofn) { return commdlg::RunFileDialog(commdlg::DialogKind::Save, ofn); }
