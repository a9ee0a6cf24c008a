// DlgDirList and DlgDirSelect with their combo box forms: a dialog's list of files, directories
// and drives, the current directory shown in a static, and the user's choice read back.
#include <string>
#include <string_view>

#include "dos/dos.h"
#include "kernel/kernel.h"
#include "user/controls/control_support.h"
#include "user/controls/controls.h"
#include "user/controls/listbox/directory_listing.h"
#include "user/user.h"

namespace controls {

namespace {

// The longest path DlgDirSelect writes, with its NUL, as the buffer it is given must hold.
constexpr int kSelectBufferSize = 128;

bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool CallDos(BYTE function, WORD dx, void* path) {
  DosRegisters registers;
  registers.setAh(function);
  registers.dx = dx;
  registers.dsdx = path;
  DOS3Call(&registers);
  return !registers.carry;
}

// Makes `path` ("c:", "c:\data", "reports\", "..") the current drive and directory; nothing
// changes when it names no directory.
bool ChangeTo(std::string path) {
  int drive = -1;
  if (path.size() >= 2 && path[1] == ':') {
    char letter = path[0];
    AnsiUpperBuff(&letter, 1);
    drive = letter - 'A';
    if (drive < 0 || drive >= 26 || GetDriveType(drive) == 0) return false;
  }
  const std::size_t rest = drive >= 0 ? 2 : 0;
  // A trailing separator is dropped, except the one that names a root.
  if (path.size() > rest + 1 && path.back() == '\\') path.pop_back();
  if (path.size() > rest && !CallDos(DOS_CHANGE_DIR, 0, path.data())) return false;
  return drive < 0 || CallDos(DOS_SELECT_DRIVE, static_cast<WORD>(drive), nullptr);
}

// "c:\data", as the static beside a directory list shows it.
std::string CurrentDirectory() {
  DosRegisters registers;
  registers.setAh(DOS_GET_DRIVE);
  DOS3Call(&registers);
  const char drive = static_cast<char>('a' + registers.al());
  char directory[64] = {};
  registers = DosRegisters{};
  registers.setAh(DOS_GET_CURRENT_DIR);
  registers.dssi = directory;
  DOS3Call(&registers);
  std::string shown = std::string(1, drive) + ":\\" + directory;
  AnsiLowerBuff(shown.data(), static_cast<UINT>(shown.size()));
  return shown;
}

// Splits the path given at its last separator, changes to the directory it names (or to the
// whole of it when it names a directory and no file pattern), and keeps the file pattern.
bool ChangeToPathOf(LPSTR pathSpec, std::string& pattern) {
  const std::string typed = pathSpec != nullptr && *pathSpec != '\0' ? pathSpec : "*.*";
  const std::size_t split = typed.find_last_of("\\:");
  const std::string directory = split == std::string::npos ? "" : typed.substr(0, split + 1);
  pattern = split == std::string::npos ? typed : typed.substr(split + 1);
  if (!HasWildcards(pattern) && !pattern.empty() && ChangeTo(typed)) {
    pattern = "*.*";
  } else if (!directory.empty() && !ChangeTo(directory)) {
    return false;
  }
  if (pattern.empty()) pattern = "*.*";
  // The caller's buffer held the whole path, which is no shorter than the pattern.
  if (pathSpec != nullptr && pattern.size() <= typed.size()) lstrcpy(pathSpec, pattern.c_str());
  return true;
}

int DirList(HWND dialog, LPSTR pathSpec, int listId, int staticId, UINT attributes, UINT resetMessage,
            UINT dirMessage) {
  std::string pattern;
  if (!ChangeToPathOf(pathSpec, pattern)) return FALSE;
  if (listId != 0) {
    if (const HWND list = GetDlgItem(dialog, listId)) {
      SendMessage(list, resetMessage, 0, 0);
      SendMessage(list, dirMessage, static_cast<WPARAM>(attributes & ~DDL_POSTMSGS),
                  reinterpret_cast<LPARAM>(pattern.c_str()));
    }
  }
  if (staticId != 0) {
    if (const HWND label = GetDlgItem(dialog, staticId)) SetWindowText(label, CurrentDirectory().c_str());
  }
  return TRUE;
}

BOOL DirSelect(HWND dialog, LPSTR buffer, int bufferSize, int listId, UINT getSelection, UINT getLength,
               UINT getText) {
  const HWND list = GetDlgItem(dialog, listId);
  if (list == 0) return FALSE;
  const LRESULT selected = SendMessage(list, getSelection, 0, 0);
  if (selected < 0) return FALSE;
  const LRESULT length = SendMessage(list, getLength, static_cast<WPARAM>(selected), 0);
  if (length < 0) return FALSE;
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessage(list, getText, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  const ChosenEntry chosen = ChosenFromListing(text);
  if (buffer != nullptr && bufferSize > 0) CopyTextOut(chosen.path, static_cast<WPARAM>(bufferSize),
                                                       reinterpret_cast<LPARAM>(buffer));
  return chosen.isDirectory ? TRUE : FALSE;
}

}  // namespace

}  // namespace controls

using namespace controls;

int DlgDirList(HWND dialog, LPSTR pathSpec, int listBoxId, int staticPathId, UINT fileType) {
  return DirList(dialog, pathSpec, listBoxId, staticPathId, fileType, LB_RESETCONTENT, LB_DIR);
}

int DlgDirListComboBox(HWND dialog, LPSTR pathSpec, int comboBoxId, int staticPathId, UINT fileType) {
  return DirList(dialog, pathSpec, comboBoxId, staticPathId, fileType, CB_RESETCONTENT, CB_DIR);
}

BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int bufferSize, int listBoxId) {
  return DirSelect(dialog, buffer, bufferSize, listBoxId, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT);
}

BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int listBoxId) {
  return DlgDirSelectEx(dialog, buffer, kSelectBufferSize, listBoxId);
}

BOOL DlgDirSelectComboBoxEx(HWND dialog, LPSTR buffer, int bufferSize, int comboBoxId) {
  return DirSelect(dialog, buffer, bufferSize, comboBoxId, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

BOOL DlgDirSelectComboBox(HWND dialog, LPSTR buffer, int comboBoxId) {
  return DlgDirSelectComboBoxEx(dialog, buffer, kSelectBufferSize, comboBoxId);
}
