// Program Manager's groups on the host's desktop: each group a submenu of the application menu,
// each item a desktop entry in it (the freedesktop.org Desktop Entry and Menu formats, under
// $XDG_DATA_HOME and $XDG_CONFIG_HOME). Files are named by a hash of the group's name, never by
// its text, so no command can name a path of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/progman_groups.h"
#include "shell/program_export.h"

namespace shell {

struct DesktopFolders {
  std::filesystem::path applications;  // the desktop entries
  std::filesystem::path directories;   // the submenus' names
  std::filesystem::path menus;         // the merged menu files
  std::filesystem::path icons;         // the items' icons, 32 by 32, in the hicolor theme
  std::filesystem::path mimePackages;  // the file types the items' programs open
};

// Where the files go: below $XDG_DATA_HOME and $XDG_CONFIG_HOME, as the platform's own folders.
DesktopFolders UserDesktopFolders();

// The file names' stem for a group: "win16-" and 16 hexadecimal digits.
std::string DesktopGroupId(const std::string& groupName);

// What an item starts on the host: the program of the platform its command names, and the rest
// of its command line (Windows-1252), which the program is given as it is. None when the
// command names no program of the platform: such an item gets no desktop entry.
struct HostCommand {
  std::filesystem::path program;
  std::string arguments;
};
std::optional<HostCommand> ItemHostCommand(const ProgmanItem& item);

// What an entry has beside its item: the name of its icon (empty: a generic one) and the MIME
// types of the files it opens (its Exec then takes the file, %f).
struct DesktopEntryExtras {
  std::string icon;
  std::vector<std::string> mimeTypes;
};

// The texts of the files, for the tests to read.
std::string DesktopEntryText(const ProgmanItem& item, const std::string& groupId, const HostCommand& command,
                             const DesktopEntryExtras& extras);
std::string DirectoryEntryText(const std::string& groupName);
std::string MenuFileText(const std::string& groupId);
std::string MimePackageText(const std::vector<ExportedDocumentType>& types);

// Replaces the group's files with ones for what it holds now; items whose command names no
// program of the platform are left out. An item's icon and the file types it opens come from
// its program (shell/program_export.h); an item with no arguments of its own opens the files of
// its program's document types, which get a shared-mime-info package. Then the desktop's caches
// are refreshed when their tools are there.
void MirrorGroupOnDesktop(const ProgmanGroup& group);
void RemoveGroupFromDesktop(const std::string& groupName);

}  // namespace shell
