// A help file: topics written in Markdown (CommonMark), one topic per level-one heading.
//
//   # Entering a class
//   <!--
//   context: 20
//   keywords: scores; names; typing
//   -->
//   Type a name, then press Tab. See [the grading rules](#30).
//
// The comment right under a heading gives the topic's context number (what HELP_CONTEXT asks
// for) and its keywords (what the search window lists); both may be left out. A link whose
// target is "#N" jumps to the topic with context number N. The first topic is the contents.
// docs/help-files.md describes the format for authors.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace shell {

// A stretch of text drawn one way; texts are Windows-1252, as everything the platform draws.
struct HelpRun {
  std::string text;
  bool bold = false;
  std::optional<long> jump;  // the context number a click on this run shows
};

struct HelpBlock {
  enum class Kind { Paragraph, Heading, ListItem, Code };
  Kind kind = Kind::Paragraph;
  int depth = 0;        // list nesting: 1 for an item of a top-level list
  std::string marker;   // "\x95" for a bullet, "3." for a numbered item
  std::vector<HelpRun> runs;
};

struct HelpTopic {
  std::optional<long> context;
  std::string title;
  std::vector<std::string> keywords;
  std::vector<HelpBlock> blocks;
};

struct HelpFile {
  std::vector<HelpTopic> topics;  // never empty

  // The index of the topic with `context`, if there is one.
  std::optional<std::size_t> FindContext(long context) const;
};

struct HelpFileError {
  int line = 0;  // 0 when the fault is not on one line
  std::string message;
};

// Reads a help file's bytes (UTF-8). Everything a file can hold gives a file or an error.
std::variant<HelpFile, HelpFileError> ParseHelpFile(std::string_view bytes);

}  // namespace shell
