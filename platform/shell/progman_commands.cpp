/*
 * Reads an execute string with one position that only moves forward. ParseProgmanCommands checks
 * the length, then ReadAll reads commands until the text ends, each with its own arguments. A step
 * that fails returns at once and its failure passes up unchanged, so a list comes back only when
 * the whole text was read.
 */
#include "shell/progman_commands.h"

namespace shell {
namespace {

class CommandReader {
 public:
  explicit CommandReader(std::string_view text) : text_(text) {}

  std::optional<std::vector<ProgmanCommand>> ReadAll() {
    std::vector<ProgmanCommand> commands;
    SkipBlanks();
    while (!AtEnd()) {
      auto command = ReadCommand();
      if (!command) return std::nullopt;
      commands.push_back(std::move(*command));
      SkipBlanks();
    }
    // Text that is empty or all blanks is refused as well, so a returned list holds at least one
    // command.
    if (commands.empty()) return std::nullopt;
    return commands;
  }

 private:
  bool AtEnd() const { return position_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[position_]; }
  bool Take(char wanted) {
    if (Peek() != wanted || AtEnd()) return false;
    ++position_;
    return true;
  }
  void SkipBlanks() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) ++position_;
  }
  static bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  // Without the cast, bytes from 0x80 up would be negative where char is signed and would count as
  // control characters.
  static bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

  // [name] or [name(arguments)]
  std::optional<ProgmanCommand> ReadCommand() {
    if (!Take('[')) return std::nullopt;
    SkipBlanks();
    ProgmanCommand command;
    while (!AtEnd() && IsNameCharacter(Peek())) command.name += text_[position_++];
    if (command.name.empty()) return std::nullopt;
    SkipBlanks();
    if (Take('(')) {
      if (!ReadArguments(command.arguments)) return std::nullopt;
      SkipBlanks();
    }
    if (!Take(']')) return std::nullopt;
    return command;
  }

  // Up to and with the closing parenthesis. "()" holds no argument; "(,)" holds two empty ones.
  bool ReadArguments(std::vector<std::string>& arguments) {
    SkipBlanks();
    if (Take(')')) return true;
    for (;;) {
      std::string argument;
      if (!ReadArgument(argument)) return false;
      arguments.push_back(std::move(argument));
      if (Take(')')) return true;
      if (!Take(',')) return false;
    }
  }

  bool ReadArgument(std::string& argument) {
    SkipBlanks();
    if (Take('"')) {
      while (!AtEnd() && Peek() != '"') {
        if (IsControl(Peek())) return false;
        argument += text_[position_++];
      }
      if (!Take('"')) return false;
      SkipBlanks();
      // The comma or parenthesis is only looked at here and left for ReadArguments to take.
      // Anything else after the closing quote, as in "a"b, is refused.
      return Peek() == ',' || Peek() == ')';
    }
    // Blanks inside stay. An argument may be empty: (a,) gives "a" and "".
    while (!AtEnd() && Peek() != ',' && Peek() != ')') {
      const char c = Peek();
      if (IsControl(c) || c == '"' || c == '(' || c == '[' || c == ']') return false;
      argument += text_[position_++];
    }
    while (!argument.empty() && (argument.back() == ' ' || argument.back() == '\t')) argument.pop_back();
    return !AtEnd();
  }

  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

std::optional<std::vector<ProgmanCommand>> ParseProgmanCommands(std::string_view text) {
  if (text.size() > kMaxCommandText) return std::nullopt;
  return CommandReader(text).ReadAll();
}

}  // namespace shell
