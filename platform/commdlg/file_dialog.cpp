/*
 * Runs one Open or Save As dialog from its template to the chosen DOS path. Run creates the
 * window, and Procedure finds the FileDialog behind a window handle in a shared list. Commands
 * from the controls either move the task's current directory through GoTo, which relists it for
 * the current patterns, or take a name through Ok and ChooseName to Accept or Refuse. Accept
 * leaves the results in the object, where the caller reads them after Run returns.
 */
#include "commdlg/file_dialog.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "commdlg/commdlg_state.h"
#include "commdlg/directory_view.h"
#include "commdlg/file_dialog_template.h"
#include "dos/dos.h"
#include "kernel/dos_names.h"
#include "kernel/dos_path_resolver.h"
#include "kernel/drive_table.h"
#include "kernel/drives.h"
#include "kernel/kernel.h"
#include "user/controls/controls.h"
#include "user/dialogs/dialog_create.h"
#include "user/dialogs/dialogs.h"
#include "user/dialogs/modal_loop.h"
#include "user/message_box.h"
#include "user/user.h"

namespace commdlg {
namespace {

// The longest name the File Name box takes, as DOS paths go.
constexpr int kLongestTypedName = 127;

// A list, because a second dialog can start while the first is still in its modal loop, from a
// hook for instance. The pointers are not owned: Run takes its entry out before it returns.
struct RunningFileDialogs {
  std::vector<std::pair<HWND, FileDialog*>> dialogs;
};

RunningFileDialogs& Running() { return Commdlg().fileDialogs.Get<RunningFileDialogs>(); }

FileDialog* FindRunning(HWND dialog) {
  for (const auto& [window, running] : Running().dialogs) {
    if (window == dialog) return running;
  }
  return nullptr;
}

// Does nothing when the window has no entry, so Run can call it even if WM_INITDIALOG never came
// and dialog_ is still null.
void Forget(HWND dialog) {
  auto& dialogs = Running().dialogs;
  std::erase_if(dialogs, [dialog](const auto& entry) { return entry.first == dialog; });
}

std::string Lowered(std::string text) {
  AnsiLowerBuff(text.data(), static_cast<UINT>(text.size()));
  return text;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A directory that ends in a colon gets no backslash, because that would turn a path relative to
// the drive's current directory into one from its root: "h:" and "a.mkl" give "h:a.mkl", while
// "h:\sub" gives "h:\sub\a.mkl".
std::string Joined(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory.back() == '\\' || directory.back() == '/' || directory.back() == ':') {
    return directory + name;
  }
  return directory + '\\' + name;
}

bool IsDirectory(const kernel::HostTarget& target) {
  // Filled only when Stat succeeds, so the order of the tests below matters. A target that is
  // missing or cannot be read counts as no directory.
  struct stat info;
  return target.exists && target.Stat(info) && S_ISDIR(info.st_mode);
}

// A path whose directory is not there, made whole as DOS would read it: "h:\none\a.mkl".
std::string WrittenOut(const kernel::DosLocation& location) {
  std::string path{kernel::DriveLetter(location.drive), ':'};
  for (const std::string& component : location.components) path += '\\' + component;
  return path;
}

// A message about `path`: the path in lower case on a line of its own, then what is said of it.
std::string About(const std::string& path, const char* saying) { return Lowered(path) + "\n" + saying; }

}  // namespace

// The record is held by reference and must outlive this object. The filter index is a copy, so a
// cancelled dialog leaves the caller's nFilterIndex alone.
FileDialog::FileDialog(DialogKind kind, OPENFILENAME& ofn) : kind_(kind), ofn_(ofn), filterIndex_(ofn.nFilterIndex) {}

int FileDialog::Run() {
  const resources::Dialog declaration = FileDialogTemplate(kind_, ofn_.lpstrTitle);
  const HWND dialog =
      dialogs::CreateHidden(ofn_.hInstance, declaration, ofn_.hwndOwner, &Procedure, reinterpret_cast<LPARAM>(this));
  // A dialog that failed after WM_INITDIALOG is forgotten by the window it had.
  const int result = dialog == HWND{} ? -1 : dialogs::RunModal(dialog, dialogs::KeptAway::Owner);
  // An entry left behind would hand Procedure a pointer to a FileDialog that no longer exists.
  Forget(dialog_);
  return result;
}

BOOL FileDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The entry is added before the lookup below, so that WM_INITDIALOG already finds its object.
  // Messages sent earlier, such as WM_SETFONT, find none and get FALSE, the default handling.
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<FileDialog*>(lParam);
    Running().dialogs.emplace_back(dialog, self);
    self->dialog_ = dialog;
  }
  FileDialog* self = FindRunning(dialog);
  if (self == nullptr) return FALSE;
  const OPENFILENAME& ofn = self->ofn_;
  const bool hooked = (ofn.Flags & OFN_ENABLEHOOK) && ofn.lpfnHook;
  if (message == WM_INITDIALOG) {
    self->Initialize();
    // The controls are filled before the hook sees this message, so it can change what they show.
    // Its result then tells the dialog manager whether to set the default focus.
    return hooked ? static_cast<BOOL>(ofn.lpfnHook(dialog, message, wParam, reinterpret_cast<LPARAM>(&ofn))) : TRUE;
  }
  if (hooked && ofn.lpfnHook(dialog, message, wParam, lParam)) return TRUE;
  return self->Handle(message, wParam, lParam);
}

BOOL FileDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_COMMAND) return FALSE;
  // In 16-bit WM_COMMAND, wParam is the control's id and the high word of lParam the notification
  // code.
  Command(static_cast<int>(wParam), HIWORD(lParam));
  return TRUE;
}

void FileDialog::Initialize() {
  filters_ = ReadFilter(ofn_.lpstrFilter);
  const HWND types = GetDlgItem(dialog_, kFileTypeBox);
  for (const FilterEntry& entry : filters_) {
    SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.description.c_str()));
  }
  // The index counts from 1, but filters_ and the combo box count from 0, so 2 selects item 1. An
  // index of 0 or past the end falls back to the first filter; without filters it stays as given.
  const bool indexValid = filterIndex_ >= 1 && filterIndex_ <= filters_.size();
  if (!filters_.empty() && !indexValid) filterIndex_ = 1;
  if (!filters_.empty()) {
    SendMessage(types, CB_SETCURSEL, static_cast<WPARAM>(filterIndex_ - 1), 0);
    patterns_ = PatternsOf(filters_[filterIndex_ - 1].patterns);
  } else {
    patterns_ = PatternsOf("");
  }

  // The length is bounded by nMaxFile, so a buffer without a NUL is not read past its end.
  const std::string given(ofn_.lpstrFile, strnlen(ofn_.lpstrFile, ofn_.nMaxFile));
  const TypedPath typed = SplitTypedPath(Trimmed(given));
  // A given name such as "*.mkl" takes the place of the filter's patterns. This has to come before
  // GoTo, which lists files by patterns_.
  if (HasWildcard(typed.name)) patterns_ = PatternsOf(typed.name);
  std::vector<std::string> starts;
  if (ofn_.lpstrInitialDir && *ofn_.lpstrInitialDir) starts.emplace_back(ofn_.lpstrInitialDir);
  if (!typed.directory.empty()) starts.push_back(typed.directory);
  if (const auto home = kernel::HomeDrive()) starts.push_back(std::string{kernel::DriveLetter(*home), ':', '\\'});
  // The empty entry stands for the current directory, so the lists can still be filled when no
  // earlier place opens.
  starts.emplace_back();
  for (const std::string& start : starts) {
    if (GoTo(start)) break;
  }

  SendDlgItemMessage(dialog_, kFileNameEdit, EM_LIMITTEXT, kLongestTypedName, 0);
  SetFileName(typed.name.empty() || HasWildcard(typed.name) ? PatternText() : typed.name);
  if (ofn_.Flags & OFN_HIDEREADONLY) ShowWindow(GetDlgItem(dialog_, kReadOnlyBox), SW_HIDE);
  // Set even when the box is hidden, because Accept reads it back: OFN_READONLY from the caller
  // then survives OFN_HIDEREADONLY.
  CheckDlgButton(dialog_, kReadOnlyBox, (ofn_.Flags & OFN_READONLY) ? 1 : 0);
}

void FileDialog::Command(int id, WORD code) {
  switch (id) {
    case IDOK:
      // Enter in the directory list opens the directory chosen there, as a double click does.
      if (GetFocus() == GetDlgItem(dialog_, kDirectoryList)) {
        OpenListedDirectory();
      } else {
        Ok();
      }
      return;
    case IDCANCEL:
      EndDialog(dialog_, IDCANCEL);
      return;
    case kFileList:
      // A single click only copies the name to the File Name box; a double click also acts as OK.
      if (code == LBN_SELCHANGE || code == LBN_DBLCLK) ChooseListedFile(code == LBN_DBLCLK);
      return;
    case kDirectoryList:
      if (code == LBN_DBLCLK) OpenListedDirectory();
      return;
    case kFileTypeBox:
      if (code == CBN_SELCHANGE) ChooseFileType(static_cast<int>(SendDlgItemMessage(dialog_, id, CB_GETCURSEL, 0, 0)));
      return;
    case kDriveBox:
      if (code == CBN_SELCHANGE) ChooseDrive(static_cast<int>(SendDlgItemMessage(dialog_, id, CB_GETCURSEL, 0, 0)));
      return;
    default:
      return;
  }
}

// The directory list and drives box are refilled only after the move succeeds. On failure they
// still show the old place.
bool FileDialog::GoTo(const std::string& directory) {
  if (!ShowDirectory(dialog_, directory, patterns_, kFileList, kDirectoryText)) return false;
  ShowPlace();
  return true;
}

void FileDialog::ShowPlace() {
  // The list box and this vector must be refilled together, since OpenListedDirectory uses the
  // selected item's index to look up the directory.
  listedDirectories_ = FillDirectoryList(GetDlgItem(dialog_, kDirectoryList));
  FillDriveBox(GetDlgItem(dialog_, kDriveBox));
}

void FileDialog::ChooseFileType(int index) {
  // CB_ERR, sent when nothing is selected, is negative and ends here.
  if (index < 0 || static_cast<std::size_t>(index) >= filters_.size()) return;
  filterIndex_ = static_cast<DWORD>(index + 1);
  patterns_ = PatternsOf(filters_[static_cast<std::size_t>(index)].patterns);
  // Stays in the current directory and lists it again, now for the new patterns.
  GoTo("");
  SetFileName(PatternText());
}

void FileDialog::ChooseDrive(int index) {
  if (index < 0) return;
  const std::string drive = DriveOfItem(GetDlgItem(dialog_, kDriveBox), index);
  // A drive that is not ready has been told of by the critical-error prompt; the drives box
  // shows the drive still current.
  if (!GoTo(drive)) ShowPlace();
}

void FileDialog::OpenListedDirectory() {
  const auto index = SendDlgItemMessage(dialog_, kDirectoryList, LB_GETCURSEL, 0, 0);
  if (index < 0 || static_cast<std::size_t>(index) >= listedDirectories_.size()) return;
  // A copy, not a reference: GoTo replaces listedDirectories_ through ShowPlace.
  const std::string directory = listedDirectories_[static_cast<std::size_t>(index)];
  if (!GoTo(directory)) Refuse(About(directory, "This directory cannot be opened."));
}

void FileDialog::ChooseListedFile(bool andOk) {
  char name[kLongestTypedName + 1] = "";
  // DlgDirSelectEx returns non-zero when the selection is a directory or drive, so only file names
  // go on.
  if (DlgDirSelectEx(dialog_, name, sizeof name, kFileList) || !*name) return;
  SetFileName(name);
  if (andOk) Ok();
}

// Text with a wildcard becomes the new patterns, a directory is opened, and anything else goes to
// ChooseName. Typing "*.txt" thus relists the current directory and keeps the dialog open. Blank
// text does nothing.
void FileDialog::Ok() {
  const std::string text = Trimmed(FileName());
  if (text.empty()) return;
  const TypedPath typed = SplitTypedPath(text);
  if (HasWildcard(typed.name)) {
    // The patterns must change before GoTo lists with them; if it fails, the old ones are restored
    // to match the files still shown.
    const auto before = patterns_;
    patterns_ = PatternsOf(typed.name);
    if (GoTo(typed.directory)) {
      SetFileName(PatternText());
    } else {
      patterns_ = before;
      Refuse(About(text, "Path not found.\nCheck that the directory is right."));
    }
    return;
  }
  const auto target = kernel::ResolveDosPath(text);
  // A path may name a directory without a trailing backslash, so the disk is asked too. The result
  // is tested before use because resolving can fail.
  const bool namesDirectory = typed.name.empty() || typed.name == "." || typed.name == ".." ||
                              (target && IsDirectory(*target));
  if (!namesDirectory) {
    ChooseName(typed.directory, typed.name);
  } else if (GoTo(text)) {
    SetFileName(PatternText());
  } else {
    Refuse(About(text, "Path not found.\nCheck that the directory is right."));
  }
}

void FileDialog::ChooseName(const std::string& directory, const std::string& typedName) {
  // The extension is added before the lookup, so the checks see the final name: "algebra" with
  // lpstrDefExt "mkl" is looked for as "algebra.mkl".
  const std::string name = NameWithDefaultExtension(typedName, ofn_.lpstrDefExt ? ofn_.lpstrDefExt : "");
  const std::string path = Joined(directory, name);
  const auto target = kernel::ResolveDosPath(path);
  bool validName = kernel::IsValidDosName(name);
  // Stays so for every resolve error except ERROR_PATH_NOT_FOUND.
  Found found = Found::InvalidDrive;
  std::string dosPath = path;
  // Ok has already tested the name as typed; this catches one that names a directory only once the
  // extension is added.
  if (target && IsDirectory(*target)) {
    GoTo(path);
    SetFileName(PatternText());
    return;
  }
  if (target) {
    found = target->exists ? Found::File : Found::Missing;
    validName = validName && target->creatable;
    dosPath = target->DosPath();
  } else if (target.error() == ERROR_PATH_NOT_FOUND) {
    found = Found::MissingPath;
    // If the path cannot be parsed, dosPath stays as joined.
    if (const auto location = kernel::ParseDosPath(path)) dosPath = WrittenOut(*location);
  }
  switch (DecideOnName(kind_, ofn_.Flags, found, validName)) {
    case Decision::Accept:
      return Accept(dosPath);
    case Decision::AskOverwrite:
      // Any answer but Yes leaves the dialog open with the name still in its box.
      if (Ask(About(dosPath, "This file already exists.\nDo you want to replace it?"))) Accept(dosPath);
      return;
    case Decision::AskCreate:
      if (Ask(About(dosPath, "This file does not exist.\nDo you want to create it?"))) Accept(dosPath);
      return;
    case Decision::RefuseInvalidName:
      return Refuse(About(typedName,
                           "This is not a valid file name.\nA name has up to eight letters or digits, then a "
                           "dot and up to three more."));
    case Decision::RefuseMissingFile:
      return Refuse(About(dosPath, "File not found.\nCheck that the file name is right."));
    case Decision::RefuseMissingPath:
      return Refuse(About(dosPath, "Path not found.\nCheck that the directory is right."));
    case Decision::RefuseInvalidDrive:
      return Refuse(About(path, "This drive is not available."));
  }
}

// Leaves the dialog running, with the focus in the File Name box and its whole text selected (0 to
// 0xFFFF), so that typing replaces it.
void FileDialog::Refuse(const std::string& text) {
  char caption[64] = "";
  GetWindowText(dialog_, caption, sizeof caption);
  MessageBox(dialog_, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
  const HWND edit = GetDlgItem(dialog_, kFileNameEdit);
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
}

bool FileDialog::Ask(const std::string& text) {
  char caption[64] = "";
  GetWindowText(dialog_, caption, sizeof caption);
  return MessageBox(dialog_, text.c_str(), caption, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// The only way to IDOK. The Read Only box is read now, while its window exists, because the caller
// asks for it after the dialog has ended.
void FileDialog::Accept(const std::string& path) {
  chosen_ = Lowered(path);
  readOnly_ = IsDlgButtonChecked(dialog_, kReadOnlyBox) != 0;
  EndDialog(dialog_, IDOK);
}

void FileDialog::SetFileName(const std::string& text) { SetDlgItemText(dialog_, kFileNameEdit, text.c_str()); }

std::string FileDialog::FileName() const {
  // Room for the 127 characters EM_LIMITTEXT allows and the NUL.
  char text[kLongestTypedName + 1] = "";
  GetDlgItemText(dialog_, kFileNameEdit, text, sizeof text);
  return text;
}

// Joins the patterns as a filter writes them: "*.txt" and "*.doc" give "*.txt;*.doc". Pressing OK
// on that text lists the same files again.
std::string FileDialog::PatternText() const {
  std::string text;
  for (const std::string& pattern : patterns_) text += (text.empty() ? "" : ";") + pattern;
  return text;
}

}  // namespace commdlg
