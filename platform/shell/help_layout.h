// A help topic laid out for a window width: words wrapped into lines, each piece of text with
// its place, and the jumps that a click, Tab or Enter can follow.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/help_file.h"

namespace shell {

struct HelpPiece {
  int x = 0, y = 0, width = 0;
  std::string text;
  bool bold = false;
  std::optional<std::size_t> link;  // index into HelpLayout::links
};

struct HelpLink {
  long context = 0;
  std::size_t firstPiece = 0, lastPiece = 0;  // the pieces the jump's text was wrapped into
  int top = 0, bottom = 0;
};

struct HelpLayout {
  std::vector<HelpPiece> pieces;
  std::vector<HelpLink> links;
  int height = 0;
};

// The width of a text drawn plain or bold.
using MeasureText = std::function<int(std::string_view text, bool bold)>;

// The title comes first, in bold; then the blocks, each list level indented one step.
HelpLayout LayOutTopic(const HelpTopic& topic, int width, int lineHeight, const MeasureText& measure);

}  // namespace shell
