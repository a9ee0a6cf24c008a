// What the file dialogs show of the disk: the files of the current directory that match the
// patterns, the directories from the root down to the current one with its subdirectories,
// and the drives with the host folders they stand for. Everything is listed through the list
// boxes' LB_DIR, as DOS names: a host name that is not 8.3 shows by its alias.
#pragma once

#include <string>
#include <vector>

#include "types.h"

namespace commdlg {

// The task's current drive and directory, "h:\classes".
std::string CurrentDirectory();

// Makes `directory` ("h:", "h:\classes", "sub\", "..", "" for where it is) current and lists
// its files for `patterns` in `fileList`, showing it in `directoryText`. False, with nothing
// changed, when it names no directory DOS can make current.
bool ShowDirectory(HWND dialog, const std::string& directory, const std::vector<std::string>& patterns,
                   int fileList, int directoryText);

// Fills `list` with the current directory's way down from its root and its subdirectories, the
// current one selected; each item's directory, in the list's order.
std::vector<std::string> FillDirectoryList(HWND list);

// Fills `box` with the mapped drives as "h: /home/ann", the current drive selected.
void FillDriveBox(HWND box);
// The drive an item of the drives box stands for: "h:".
std::string DriveOfItem(HWND box, int index);

}  // namespace commdlg
