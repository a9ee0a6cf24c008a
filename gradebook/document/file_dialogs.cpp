#include "gradebook/document/file_dialogs.h"

#include "gradebook/document/grade_book_file.h"

namespace {

constexpr char FILTER[] = "Markolet Files (*.MKL)\0*.mkl\0All Files (*.*)\0*.*\0";

OPENFILENAME FileDialog;

// The dialog writes into scratch buffers, so that a cancel or a failure (a path too long
// leaves its needed size in the name buffer) never touches the document's name.
BOOL Choose(BOOL (*dialog)(OPENFILENAME*), DWORD flags, HWND owner, LPSTR path, LPSTR title) {
  char chosenPath[FILE_PATH_SIZE];
  char chosenTitle[FILE_TITLE_SIZE] = "";
  lstrcpy(chosenPath, path);
  FileDialog.hwndOwner = owner;
  FileDialog.lpstrFile = chosenPath;
  FileDialog.lpstrFileTitle = chosenTitle;
  FileDialog.Flags = flags;
  if (!dialog(&FileDialog)) return FALSE;
  lstrcpy(path, chosenPath);
  lstrcpy(title, chosenTitle);
  return TRUE;
}

}  // namespace

void InitFileDialogs(HWND owner) {
  FileDialog = OPENFILENAME{};
  FileDialog.hwndOwner = owner;
  FileDialog.lpstrFilter = FILTER;
  FileDialog.nFilterIndex = 1;
  FileDialog.nMaxFile = FILE_PATH_SIZE;
  FileDialog.nMaxFileTitle = FILE_TITLE_SIZE;
  FileDialog.lpstrDefExt = "mkl";
}

BOOL ChooseFileToOpen(HWND owner, LPSTR path, LPSTR title) {
  return Choose(GetOpenFileName, OFN_CREATEPROMPT, owner, path, title);
}

BOOL ChooseFileToSave(HWND owner, LPSTR path, LPSTR title) {
  return Choose(GetSaveFileName, OFN_OVERWRITEPROMPT, owner, path, title);
}
