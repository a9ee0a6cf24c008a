// Program Manager's groups, the commands that change them, and their store: the plain text
// file C:\WINDOWS\PROGMAN.GRP (see "Program Manager" in docs/architecture.md).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/progman_commands.h"

namespace shell {

// A group name or item text longer than this is refused, not cut.
inline constexpr std::size_t kMaxProgmanText = 255;

struct ProgmanItem {
  std::string title;
  std::string command;
  std::string iconFile;  // empty: the icon of the command's program
  int iconIndex = 0;
};

struct ProgmanGroup {
  std::string name;
  bool minimised = false;
  std::vector<ProgmanItem> items;
};

struct ProgmanGroups {
  std::vector<ProgmanGroup> groups;
  std::string active;  // the name of the active group, or empty
};

// What carrying out a command did.
enum class ProgmanOutcome { Refused, Done, Exit };

// Carries out one command (creategroup, deletegroup, additem, showgroup, exitprogman) on
// `groups`. A command with a wrong name, wrong arguments, a text over kMaxProgmanText or a
// group that is not there is refused and changes nothing.
ProgmanOutcome ApplyProgmanCommand(ProgmanGroups& groups, const ProgmanCommand& command);
ProgmanGroup* FindProgmanGroup(ProgmanGroups& groups, const std::string& name);

// The store's text and back. Reading skips what it cannot use, so a damaged store loses only
// its damaged lines.
std::string FormatGroupStore(const ProgmanGroups& groups);
ProgmanGroups ParseGroupStore(const std::string& text);

// The store in the Windows directory of C:; nothing when there is none or it cannot be read.
ProgmanGroups ReadGroupStore();
// Written beside itself and renamed into place, so that a store is never left half written.
bool WriteGroupStore(const ProgmanGroups& groups);

}  // namespace shell
