// One Open or Save As dialog while it runs: what it shows, where it is, and the name the user
// chose, which GetOpenFileName and GetSaveFileName give back once it ends.
#pragma once

#include <string>
#include <vector>

#include "commdlg/file_dialogs.h"
#include "commdlg/file_name_rules.h"
#include "types.h"

namespace commdlg {

class FileDialog {
 public:
  FileDialog(DialogKind kind, OPENFILENAME& ofn);

  // Runs the dialog over ofn.hwndOwner: IDOK when a name was chosen, IDCANCEL, or -1 when the
  // dialog could not be made.
  int Run();

  // What OK left: the full DOS path chosen (in lower case), the filter in use (1 = the first),
  // and the Read Only box.
  const std::string& Chosen() const { return chosen_; }
  DWORD FilterIndex() const { return filterIndex_; }
  bool ReadOnlyChecked() const { return readOnly_; }

 private:
  static BOOL Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  BOOL Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Initialize();
  void Command(int id, WORD code);

  // Goes to `directory` and lists it for the current patterns; false when it is no directory.
  bool GoTo(const std::string& directory);
  void ShowPlace();
  void ChooseFileType(int index);
  void ChooseDrive(int index);
  void OpenListedDirectory();
  void ChooseListedFile(bool andOk);
  void Ok();
  void ChooseName(const std::string& directory, const std::string& name);
  void Refuse(const std::string& text);
  bool Ask(const std::string& text);
  void Accept(const std::string& path);

  void SetFileName(const std::string& text);
  std::string FileName() const;
  std::string PatternText() const;

  DialogKind kind_;
  OPENFILENAME& ofn_;
  HWND dialog_{};
  std::vector<FilterEntry> filters_;
  std::vector<std::string> patterns_;
  std::vector<std::string> listedDirectories_;  // what each item of the directory list stands for
  std::string chosen_;
  DWORD filterIndex_ = 0;
  bool readOnly_ = false;
};

}  // namespace commdlg
