/*
 * Fills a file dialog's file list, directory tree and drive box through window messages.
 * ShowDirectory makes a directory current as it lists the files; CurrentDirectory and
 * FillDirectoryList then read the current directory, so they show a new one only after that call
 * has succeeded. FillDirectoryList returns one path per list item in the order added, so a chosen
 * index finds its path only in a list box that does not sort.
 */
#include "commdlg/directory_view.h"

#include <algorithm>
#include <string_view>

#include "kernel/dos_task.h"
#include "kernel/drive_readiness.h"
#include "kernel/drive_table.h"
#include "kernel/kernel.h"
#include "text/conversion.h"
#include "user/controls/controls.h"
#include "user/user.h"

namespace commdlg {
namespace {

// Each level down the directory list is drawn this far to the right of the one above.
constexpr std::string_view kIndent = "  ";

// `text` is the function's own copy, so lowering it in place leaves the caller's string alone.
std::string Lowered(std::string text) {
  AnsiLowerBuff(text.data(), static_cast<UINT>(text.size()));
  return text;
}

// The caller picks the pair of messages, which lets this read list boxes and combo boxes alike. An
// index the control rejects gives a negative length and so an empty text.
std::string ItemText(HWND list, UINT lengthMessage, UINT textMessage, int index) {
  const auto length = SendMessage(list, lengthMessage, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  // One byte more than the length, for the terminating null the control writes; it is cut off
  // afterwards.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessage(list, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// Returns the index the control gave the new item, or a negative error.
LRESULT AddText(HWND list, UINT message, const std::string& text) {
  return SendMessage(list, message, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// "c:\docs" and "*.txt" give "c:\docs\*.txt". After a colon no backslash is added, since "c:*.txt"
// means the drive's current directory and "c:\*.txt" its root.
std::string Joined(std::string directory, std::string_view name) {
  if (!directory.empty() && directory.back() != '\\' && directory.back() != '/' && directory.back() != ':') {
    directory += '\\';
  }
  return directory.append(name);
}

// A second pattern lists again what an earlier one found; the sorted list holds them side by side.
void DropRepeats(HWND list) {
  std::string previous;
  // The count is read again each time round because deleting shrinks the list. The index stays
  // after a deletion, as the next item has moved into that place.
  for (int index = 0; index < SendMessage(list, LB_GETCOUNT, 0, 0);) {
    std::string text = ItemText(list, LB_GETTEXTLEN, LB_GETTEXT, index);
    if (index > 0 && text == previous) {
      SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    } else {
      previous = std::move(text);
      ++index;
    }
  }
}

// The subdirectories of the current directory, as LB_DIR lists them ("[name]"), brackets off.
std::vector<std::string> Subdirectories(HWND list) {
  // The caller's list box serves as scratch space, so whatever it held is lost and it is left
  // empty.
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  SendMessage(list, LB_DIR, DDL_DIRECTORY | DDL_EXCLUSIVE, reinterpret_cast<LPARAM>("*.*"));
  std::vector<std::string> names;
  const auto count = SendMessage(list, LB_GETCOUNT, 0, 0);
  for (int index = 0; index < count; ++index) {
    const std::string text = ItemText(list, LB_GETTEXTLEN, LB_GETTEXT, index);
    // "[docs]" has 6 characters, of which the 4 from position 1 are kept. The parent entry is left
    // out because the tree shows the way up itself.
    if (text.size() > 2 && text.front() == '[' && text != "[..]") names.push_back(text.substr(1, text.size() - 2));
  }
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  std::sort(names.begin(), names.end());
  return names;
}

std::string Indented(std::size_t level, const std::string& name) {
  std::string text;
  for (std::size_t i = 0; i < level; ++i) text += kIndent;
  return text + name;
}

// DOS selects a drive without reading it, so DlgDirList would go to a drive whose folder is
// gone; it is found here as reading it would find it, the critical-error prompt asking.
bool DriveReady(const std::string& directory) {
  // A path that names no drive passes unchecked, and so does a letter that is no drive, which is
  // left for DlgDirList to refuse.
  if (directory.size() < 2 || directory[1] != ':') return true;
  const auto drive = kernel::DriveNumber(directory[0]);
  return !drive || kernel::WaitUntilDriveReady(*drive, kernel::CriticalErrors::Ask);
}

}  // namespace

std::string CurrentDirectory() {
  const auto& task = kernel::Task();
  std::string shown{kernel::DriveLetter(task.currentDrive), ':', '\\'};
  // The stored directory is appended straight after the root's backslash; FillDirectoryList counts
  // on the first three characters being the root.
  shown += task.directories[task.currentDrive];
  return Lowered(shown);
}

bool ShowDirectory(HWND dialog, const std::string& directory, const std::vector<std::string>& patterns,
                   int fileList, int directoryText) {
  if (patterns.empty() || !DriveReady(directory)) return false;
  const std::string first = Joined(directory, patterns.front());
  // DlgDirList changes the string it is given, so it gets a writable copy.
  std::vector<char> path(first.begin(), first.end());
  path.push_back('\0');
  if (!DlgDirList(dialog, path.data(), fileList, directoryText, DDL_READWRITE)) return false;
  const HWND list = GetDlgItem(dialog, fileList);
  for (std::size_t i = 1; i < patterns.size(); ++i) {
    // The directory is current by now, so the bare pattern is enough; LB_DIR adds to the list
    // without emptying it.
    SendMessage(list, LB_DIR, DDL_READWRITE, reinterpret_cast<LPARAM>(patterns[i].c_str()));
  }
  if (patterns.size() > 1) DropRepeats(list);
  return true;
}

std::vector<std::string> FillDirectoryList(HWND list) {
  // This must come before the first item is added, because it empties the list.
  const std::vector<std::string> subdirectories = Subdirectories(list);
  const std::string current = CurrentDirectory();
  std::vector<std::string> directories;
  // "h:\" first, then one level for each directory down to the current one.
  std::string way = current.substr(0, 3);
  AddText(list, LB_ADDSTRING, way);
  directories.push_back(way);
  std::size_t level = 1;
  // For "c:\docs\old" the loop adds "docs" at level 1 with path "c:\docs", then "old" at level 2
  // with the whole path. It ends with level 3, where the subdirectories go; at a root it does not
  // run and they go at level 1.
  for (std::string_view rest = std::string_view(current).substr(3); !rest.empty(); ++level) {
    const auto separator = rest.find('\\');
    const std::string name(rest.substr(0, separator));
    way = Joined(way, name);
    AddText(list, LB_ADDSTRING, Indented(level, name));
    directories.push_back(way);
    rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
  }
  // The last path added so far is the current directory, so this comes before the subdirectories
  // are added.
  SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(directories.size() - 1), 0);
  for (const std::string& name : subdirectories) {
    AddText(list, LB_ADDSTRING, Indented(level, name));
    directories.push_back(Joined(current, name));
  }
  return directories;
}

void FillDriveBox(HWND box) {
  SendMessage(box, CB_RESETCONTENT, 0, 0);
  const int current = kernel::Task().currentDrive;
  for (int drive = 0; drive < kernel::kDriveCount; ++drive) {
    const auto folder = kernel::DriveDirectory(drive);
    if (!folder) continue;
    const std::string text = Lowered(std::string{kernel::DriveLetter(drive), ':'}) + ' ' +
                             text::AnsiFromUtf8Lossy(folder->string());
    const auto index = AddText(box, CB_ADDSTRING, text);
    // The box's index is not the drive number once a drive without a folder was skipped: with only
    // drives 0 and 2 present, drive 2 is added second.
    if (drive == current) SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

// Relies on FillDriveBox starting each item with the letter and colon; an index without an item
// gives an empty string.
std::string DriveOfItem(HWND box, int index) {
  return ItemText(box, CB_GETLBTEXTLEN, CB_GETLBTEXT, index).substr(0, 2);
}

}  // namespace commdlg
