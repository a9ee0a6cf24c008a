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

// What an item starts on the host: the host file of a program of the platform, the name of one
// of the platform's own programs it runs in its place (--program; empty: its own), and the
// command line (Windows-1252) it is given as it is.
struct HostCommand {
  std::filesystem::path program;
  std::string platformProgram;
  std::string arguments;
};

// The host file that carries the platform for the items of a group whose program is one of the
// platform's own (the help viewer of a help file): the program of the group's first item that
// names an installed program of the platform. None when no item does.
std::optional<std::filesystem::path> GroupPlatformCarrier(const ProgmanGroup& group);

// An item's command names a program with its command line, or a document, which WIN.INI's
// association opens (shell/associations.h). An installed program of the platform is started
// itself; one of the platform's own runs in `carrier`. None for anything else (a document
// without association, a host program that is not one of the platform's): such an item gets
// no desktop entry.
std::optional<HostCommand> ItemHostCommand(const ProgmanItem& item, const std::optional<std::filesystem::path>& carrier);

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

// Replaces the group's files with ones for what it holds now; items that ItemHostCommand cannot
// start are left out. An item's icon and the file types it opens come from its program
// (shell/program_export.h): for one of the platform's own, that program's icon if it has one,
// else its carrier's; an item with no arguments of its own opens the files of its program's
// document types, which get a shared-mime-info package. Then the desktop's caches are refreshed
// when their tools are there.
void MirrorGroupOnDesktop(const ProgmanGroup& group);
void RemoveGroupFromDesktop(const std::string& groupName);

}  // namespace shell
