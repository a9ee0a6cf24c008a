// The command language Program Manager answers by DDE: one or more commands such as
// [additem(C:\APP\APP.EXE,"My, app",,0)] in one execute string.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct ProgmanCommand {
  std::string name;  // as sent; compared without regard to case
  std::vector<std::string> arguments;
};

// The longest execute string read; a longer one is refused, not read in part.
inline constexpr std::size_t kMaxCommandText = 4096;

// The commands of `text` in order, or nothing when any part of it is malformed: a command
// outside brackets, an unknown shape, an unclosed quote, a control character, text after the
// last command. A malformed string is refused whole, so that none of it is carried out.
// An argument in double quotes keeps commas, parentheses and blanks; an unquoted one loses the
// blanks around it.
std::optional<std::vector<ProgmanCommand>> ParseProgmanCommands(std::string_view text);

}  // namespace shell
