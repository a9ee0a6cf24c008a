// Any bytes as the text of one DDE execute string sent to Program Manager: it is parsed, and
// when it parses, its commands are carried out on groups kept between inputs, as Program
// Manager keeps its groups. What must hold: a parsed command has a name and no control
// character in any argument (the store's fields could not hold one); carrying a command out
// never faults; and the store's text of the groups reads back as the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/progman_commands.h"
#include "shell/progman_groups.h"

namespace {

bool HoldsControl(const std::string& text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

// So many groups and items that an input meets some made before, not so many that each input
// formats thousands.
constexpr std::size_t kMostGroups = 32;
constexpr std::size_t kMostItems = 32;

std::size_t Items(const shell::ProgmanGroups& groups) {
  std::size_t items = 0;
  for (const shell::ProgmanGroup& group : groups.groups) items += group.items.size();
  return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static shell::ProgmanGroups groups;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto commands = shell::ParseProgmanCommands(text);
  if (!commands) return 0;
  for (const shell::ProgmanCommand& command : *commands) {
    if (command.name.empty()) std::abort();
    for (const std::string& argument : command.arguments)
      if (HoldsControl(argument)) std::abort();
    if (shell::ApplyProgmanCommand(groups, command) == shell::ProgmanOutcome::Exit) break;
  }
  const std::string store = shell::FormatGroupStore(groups);
  if (shell::FormatGroupStore(shell::ParseGroupStore(store)) != store) std::abort();
  if (groups.groups.size() > kMostGroups || Items(groups) > kMostItems) groups = shell::ProgmanGroups();
  return 0;
}
