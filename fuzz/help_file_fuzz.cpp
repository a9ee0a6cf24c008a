// Any bytes as a help file: the reader gives topics or an error, and every topic it gives lays
// out at any window width, with each jump's pieces inside the layout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "shell/help_file.h"
#include "shell/help_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto parsed = shell::ParseHelpFile(bytes);
  const auto* file = std::get_if<shell::HelpFile>(&parsed);
  if (!file) return 0;
  if (file->topics.empty()) std::abort();
  const shell::MeasureText measure = [](std::string_view text, bool bold) {
    return static_cast<int>(text.size()) * (bold ? 9 : 8);
  };
  const int width = size > 0 ? data[0] * 4 : 0;
  for (const shell::HelpTopic& topic : file->topics) {
    const shell::HelpLayout layout = shell::LayOutTopic(topic, width, 16, measure);
    for (const shell::HelpLink& link : layout.links) {
      if (link.firstPiece > link.lastPiece || link.lastPiece >= layout.pieces.size()) std::abort();
      if (!file->FindContext(link.context)) std::abort();
    }
  }
  return 0;
}
