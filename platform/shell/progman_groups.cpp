/*
 * Carries out Program Manager's commands on groups the caller holds, and turns those groups into
 * store text and back. ApplyProgmanCommand checks the text lengths and hands the arguments to the
 * function for the command's name. Each of these makes its checks before its first change, which
 * is what leaves the groups untouched by a refused command. The active group is kept by name and
 * looked up when needed, so it does not depend on where the vector holds its groups.
 */
#include "shell/progman_groups.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "kernel/ansi_case.h"

namespace shell {
namespace {

bool SameName(const std::string& a, const std::string& b) {
  return kernel::AnsiUpperCopy(a) == kernel::AnsiUpperCopy(b);
}

std::optional<int> ParseNumber(const std::string& text) {
  int value = 0;
  const auto end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: 12x stops early, a leading blank or plus sign is no number
  // to from_chars, and a value too large for int gives an error. A minus sign is accepted, so
  // callers check the range.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

bool FitsTexts(const std::vector<std::string>& texts) {
  // Lengths count bytes: 255 pass, 256 do not.
  return std::ranges::all_of(texts, [](const std::string& text) { return text.size() <= kMaxProgmanText; });
}

bool ValidGroupName(const std::string& name) { return !name.empty(); }

// An existing group only becomes the active one; it stays open or minimised as it was.
ProgmanOutcome CreateGroup(ProgmanGroups& groups, const std::vector<std::string>& arguments) {
  // A second argument is accepted but has no effect.
  if (arguments.empty() || arguments.size() > 2 || !ValidGroupName(arguments[0])) return ProgmanOutcome::Refused;
  ProgmanGroup* group = FindProgmanGroup(groups, arguments[0]);
  if (group == nullptr) {
    // Adding a group may move the others in memory, so pointers from an earlier FindProgmanGroup
    // no longer hold after this.
    group = &groups.groups.emplace_back();
    group->name = arguments[0];
  }
  // Takes the spelling of the stored group, not the one just sent.
  groups.active = group->name;
  return ProgmanOutcome::Done;
}

ProgmanOutcome DeleteGroup(ProgmanGroups& groups, const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) return ProgmanOutcome::Refused;
  const auto found = std::ranges::find_if(groups.groups, [&](const ProgmanGroup& g) { return SameName(g.name, arguments[0]); });
  if (found == groups.groups.end()) return ProgmanOutcome::Refused;
  // Must come before the erase, which leaves found invalid. No other group becomes active, so
  // additem is refused until one is chosen.
  if (SameName(groups.active, found->name)) groups.active.clear();
  groups.groups.erase(found);
  return ProgmanOutcome::Done;
}

// additem(command[, title[, icon file[, icon index[, ...]]]]) into the active group.
ProgmanOutcome AddItem(ProgmanGroups& groups, const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments[0].empty()) return ProgmanOutcome::Refused;
  // An empty active name finds nothing, because neither creategroup nor the store's reader admits
  // a group without a name.
  ProgmanGroup* group = FindProgmanGroup(groups, groups.active);
  if (group == nullptr) return ProgmanOutcome::Refused;
  ProgmanItem item;
  item.command = arguments[0];
  if (arguments.size() > 1) item.title = arguments[1];
  if (arguments.size() > 2) item.iconFile = arguments[2];
  // An index left empty stays 0, while one that is no number or is negative refuses the whole
  // command. Arguments after the fourth are ignored.
  if (arguments.size() > 3 && !arguments[3].empty()) {
    const auto index = ParseNumber(arguments[3]);
    if (!index || *index < 0) return ProgmanOutcome::Refused;
    item.iconIndex = *index;
  }
  if (item.title.empty()) {
    // Without a title the item is named by what follows the last separator: C:\APP\APP.EXE gives
    // APP.EXE. A command with no separator is used whole.
    const auto separator = item.command.find_last_of("\\/:");
    item.title = separator == std::string::npos ? item.command : item.command.substr(separator + 1);
  }
  group->items.push_back(std::move(item));
  return ProgmanOutcome::Done;
}

// showgroup(name, show command): 2, 6 and 7 minimise the group; 1, 3, 4, 5 and 8 open it, and
// all but 7 make it the active one.
ProgmanOutcome ShowGroup(ProgmanGroups& groups, const std::vector<std::string>& arguments) {
  if (arguments.size() != 2) return ProgmanOutcome::Refused;
  const auto show = ParseNumber(arguments[1]);
  ProgmanGroup* group = FindProgmanGroup(groups, arguments[0]);
  // Number and group are both checked before minimised or active is touched.
  if (!show || *show < 1 || *show > 8 || group == nullptr) return ProgmanOutcome::Refused;
  group->minimised = *show == 2 || *show == 6 || *show == 7;
  if (*show != 7) groups.active = group->name;
  return ProgmanOutcome::Done;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const auto tab = line.find('\t', start);
    // Without a further tab the count is far larger than what is left, and substr stops at the end
    // of the line. Even an empty line gives one field, so ParseGroupStore may read fields[0]
    // unchecked.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

ProgmanGroup* FindProgmanGroup(ProgmanGroups& groups, const std::string& name) {
  // The first match wins. The pointer leads into the vector and holds only until groups are added
  // or removed.
  const auto found = std::ranges::find_if(groups.groups, [&](const ProgmanGroup& g) { return SameName(g.name, name); });
  return found == groups.groups.end() ? nullptr : &*found;
}

ProgmanOutcome ApplyProgmanCommand(ProgmanGroups& groups, const ProgmanCommand& command) {
  // Covers every argument, including those the command goes on to ignore.
  if (!FitsTexts(command.arguments)) return ProgmanOutcome::Refused;
  const std::string name = kernel::AnsiUpperCopy(command.name);
  if (name == "CREATEGROUP") return CreateGroup(groups, command.arguments);
  if (name == "DELETEGROUP") return DeleteGroup(groups, command.arguments);
  if (name == "ADDITEM") return AddItem(groups, command.arguments);
  if (name == "SHOWGROUP") return ShowGroup(groups, command.arguments);
  // Only reports the wish to exit; ending the session is left to the caller. The one argument
  // allowed is not looked at.
  if (name == "EXITPROGMAN") return command.arguments.size() <= 1 ? ProgmanOutcome::Exit : ProgmanOutcome::Refused;
  return ProgmanOutcome::Refused;
}

// One record a line, its fields apart by tabs; no text holds a tab or a line end, since the
// command language refuses control characters:
//   active <name>
//   group <name> <open|minimised>
//   item <title> <command> <icon file> <icon index>      (of the group above it)
std::string FormatGroupStore(const ProgmanGroups& groups) {
  std::ostringstream out;
  // The reader skips this line, as its first field names no record.
  out << "# Program Manager groups\n";
  if (!groups.active.empty()) out << "active\t" << groups.active << '\n';
  for (const ProgmanGroup& group : groups.groups) {
    out << "group\t" << group.name << '\t' << (group.minimised ? "minimised" : "open") << '\n';
    // Items must follow their own group's line, because the reader adds each item to the last
    // group it read.
    for (const ProgmanItem& item : group.items)
      out << "item\t" << item.title << '\t' << item.command << '\t' << item.iconFile << '\t' << item.iconIndex << '\n';
  }
  return out.str();
}

ProgmanGroups ParseGroupStore(const std::string& text) {
  ProgmanGroups groups;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Lets a store with CR LF line ends be read too; otherwise the CR would stick to the last
    // field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> fields = SplitTabs(line);
    if (fields[0] == "active" && fields.size() == 2) {
      groups.active = fields[1];
    } else if (fields[0] == "group" && fields.size() == 3 && !fields[1].empty()) {
      ProgmanGroup& group = groups.groups.emplace_back();
      group.name = fields[1];
      // Any other word counts as open, so a damaged state does not cost the group.
      group.minimised = fields[2] == "minimised";
    } else if (fields[0] == "item" && fields.size() == 5 && !groups.groups.empty() && !fields[2].empty()) {
      const auto index = ParseNumber(fields[4]);
      // An unreadable index becomes 0 and the item is kept.
      groups.groups.back().items.push_back(ProgmanItem{fields[1], fields[2], fields[3], index.value_or(0)});
    }
  }
  // Can only be checked after the last line, since the active record stands before the groups it
  // may name.
  if (FindProgmanGroup(groups, groups.active) == nullptr) groups.active.clear();
  return groups;
}

}  // namespace shell
