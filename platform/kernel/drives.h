// The drive table: DOS drive letters mapped to host directories.
//
// Built on first use from, in rising precedence:
//   - defaults: C: = $XDG_DATA_HOME/win16/c (or ~/.local/share/win16/c), H: = the user's home
//     folder ($HOME), Z: = the host root;
//   - the settings file $XDG_CONFIG_HOME/win16/drives.ini (or ~/.config/win16/drives.ini),
//     section [drives], lines like  D=/home/ann/school  (an empty value unmaps the letter);
//   - WIN16_DRIVES="D=/path;E=/other" and WIN16_DRIVE_C=/path in the environment.
// A drive's folder confines its symbolic links: one that leads out of it is not there for DOS,
// unless section [links] of the settings file (or WIN16_DRIVE_LINKS="D=outside;E=inside")
// says  D=outside  (docs/files.md).
// C:\WINDOWS and C:\WINDOWS\SYSTEM are made under C: the first time the table is built.
// A mapped drive whose host directory is missing is "not ready"; an unmapped letter is an
// invalid drive.
#pragma once

#include <filesystem>
#include <optional>

#include "kernel/drive_table.h"

namespace kernel {

// Letters in either case. Mapping replaces any earlier mapping of the letter.
void MapDrive(char letter, const std::filesystem::path& hostDirectory,
              DriveLinks links = DriveLinks::StayInside);
void UnmapDrive(char letter);
// Rebuilds the table from the defaults, the settings file and the environment as they are now.
void RebuildDriveTable();
std::optional<std::filesystem::path> DriveHostDirectory(char letter);
// The drive that stands for the user's home folder: H: unless the settings gave H another
// folder, then any other drive mapped to it; none when no drive is.
std::optional<int> HomeDrive();

}  // namespace kernel
