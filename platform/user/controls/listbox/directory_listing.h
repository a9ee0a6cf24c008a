// What LB_DIR and CB_DIR list: the files of a DOS directory that match a pattern, its
// subdirectories and the drives, in the forms the file dialogs show ("algebra.mkl",
// "[reports]", "[..]", "[-c-]"), read through DOS as a program reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "types.h"

namespace controls {

// `attributes` holds the DDL_ flags. Files come first in the order DOS finds them, then the
// subdirectories (all of them, whatever the pattern: they are the way to other files), then
// the drives. Empty when the pattern's drive or directory does not exist.
std::optional<std::vector<std::string>> DirectoryListing(UINT attributes, std::string_view pattern);

// Adds the listing to a list box (LB_ADDSTRING) or a combo box (CB_ADDSTRING): the index of
// the last text added, LB_ERR when the path is invalid or nothing was added, LB_ERRSPACE when
// the list is full.
LRESULT AddDirectoryListing(HWND list, UINT addMessage, UINT attributes, LPCSTR pattern);

// "[-c-]" is drive C, "[name]" a directory and anything else a file: what DlgDirSelect gives
// back for it ("c:", "name\", "name.ext", "name." for a file without an extension), and
// whether it was a drive or a directory.
struct ChosenEntry {
  std::string path;
  bool isDirectory = false;
};
ChosenEntry ChosenFromListing(std::string_view listed);

}  // namespace controls
