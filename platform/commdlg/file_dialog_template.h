// The Open and Save As dialogs as templates, laid out as Windows 3.1 laid them out: the File
// Name box over the files, the directories beside them under the current directory, the file
// types and the drives below, OK, Cancel and Read Only at the right.
#pragma once

#include "commdlg/file_name_rules.h"
#include "types.h"
#include "user/resources_script.h"

namespace commdlg {

// The controls' ids, the numbers Windows 3.1's file dialogs gave them (a hook meets them).
inline constexpr int kReadOnlyBox = 0x0410;
inline constexpr int kDirectoryText = 0x0440;  // the current directory, under "Directories:"
inline constexpr int kFileTypeLabel = 0x0441;
inline constexpr int kFileNameLabel = 0x0442;
inline constexpr int kDriveLabel = 0x0443;
inline constexpr int kFileList = 0x0460;
inline constexpr int kDirectoryList = 0x0461;
inline constexpr int kFileTypeBox = 0x0470;
inline constexpr int kDriveBox = 0x0471;
inline constexpr int kFileNameEdit = 0x0480;

// `caption` null: "Open" or "Save As".
resources::Dialog FileDialogTemplate(DialogKind kind, LPCSTR caption);

}  // namespace commdlg
