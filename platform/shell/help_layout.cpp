/*
 * Breaks a help topic into positioned pieces of text for a given width. LayOutTopic passes the
 * title and then the topic's blocks to one LineFiller, which carries the vertical position from
 * block to block and appends pieces and links to the layout. Ordinary text wraps at blanks, while
 * code keeps its own lines. A link records the range of pieces it covers, so pieces must only be
 * appended.
 */
#include "shell/help_layout.h"

#include <algorithm>

namespace shell {
namespace {

constexpr int kMargin = 8;
constexpr int kIndentStep = 20;

// Fills lines left to right; a piece grows while its run goes on along one line.
class LineFiller {
 public:
  LineFiller(HelpLayout& layout, int width, int lineHeight, const MeasureText& measure)
      : layout_(layout), right_(std::max(width - kMargin, kMargin + 1)), lineHeight_(lineHeight), measure_(measure) {}

  void Block(const HelpBlock& block) {
    // Depth 2 starts at 8 + 2 * 20 = 48 and its marker at 32. The cap keeps at least one pixel of
    // line in a very narrow window.
    left_ = std::min(kMargin + block.depth * kIndentStep, right_ - 1);
    x_ = left_;
    if (!block.marker.empty()) {
      const int markerX = std::max(left_ - kIndentStep + 4, 0);
      layout_.pieces.push_back({markerX, y_, measure_(block.marker, false), block.marker, false, {}});
    }
    for (const HelpRun& run : block.runs) {
      if (block.kind == HelpBlock::Kind::Code) Verbatim(run.text);
      else Run(run, block.kind == HelpBlock::Kind::Heading || run.bold);
    }
    y_ += lineHeight_ + lineHeight_ / 2;
  }

  int Height() const { return y_; }

 private:
  void Run(const HelpRun& run, bool bold) {
    std::optional<std::size_t> link;
    if (run.jump) {
      // Entered before its text is placed, with the index the next piece will get; the end of the
      // run completes or removes it.
      link = layout_.links.size();
      layout_.links.push_back({*run.jump, layout_.pieces.size(), layout_.pieces.size(), y_, y_ + lineHeight_});
    }
    // A piece has one weight and one link, so a new run must not grow the piece before it.
    pieceOpen_ = false;
    for (std::size_t at = 0; at < run.text.size();) {
      const char c = run.text[at];
      if (c == '\n') {
        NewLine();
        ++at;
      } else if (c == ' ') {
        // Blanks in a row count as one, and one at the start of a line is dropped.
        pendingSpace_ = x_ > left_;
        ++at;
      } else {
        const std::size_t end = std::min(run.text.find_first_of(" \n", at), run.text.size());
        Word(std::string_view(run.text).substr(at, end - at), bold, link);
        at = end;
      }
    }
    if (!link) return;
    // A jump with nothing to show ("[ ](#5)") can be neither clicked nor tabbed to.
    if (layout_.links[*link].firstPiece == layout_.pieces.size()) {
      layout_.links.pop_back();
      return;
    }
    HelpLink& entry = layout_.links[*link];
    entry.lastPiece = layout_.pieces.size() - 1;
    entry.bottom = y_ + lineHeight_;
  }

  void Word(std::string_view word, bool bold, std::optional<std::size_t> link) {
    const int space = pendingSpace_ ? measure_(" ", bold) : 0;
    int width = measure_(word, bold);
    // With the edge at 292, x at 250, a blank of 4 and a word of 40, the end would be 294, so the
    // word moves down and the blank is dropped.
    if (x_ > left_ && x_ + space + width > right_) NewLine();
    else if (pendingSpace_ && pieceOpen_) Put(" ", space, bold, link);
    else x_ += space;  // the gap between two runs is drawn by neither
    pendingSpace_ = false;
    // A word wider than the whole line is broken where it reaches the edge.
    while (width > right_ - left_ && word.size() > 1) {
      // One character is placed even if it is too wide, so the word shrinks on every pass and the
      // loop ends.
      std::size_t fits = 1;
      while (fits < word.size() && measure_(word.substr(0, fits + 1), bold) <= right_ - x_) ++fits;
      Put(word.substr(0, fits), measure_(word.substr(0, fits), bold), bold, link);
      word.remove_prefix(fits);
      NewLine();
      width = measure_(word, bold);
    }
    Put(word, width, bold, link);
  }

  void Put(std::string_view text, int width, bool bold, std::optional<std::size_t> link) {
    if (pieceOpen_) {
      layout_.pieces.back().text += text;
      layout_.pieces.back().width += width;
    } else {
      // The link's first word may have wrapped after the link was entered, so its top is set where
      // the first piece really lands.
      if (link && layout_.links[*link].firstPiece == layout_.pieces.size()) layout_.links[*link].top = y_;
      layout_.pieces.push_back({x_, y_, width, std::string(text), bold, link});
      pieceOpen_ = true;
    }
    x_ += width;
  }

  void Verbatim(const std::string& text) {
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      const std::string_view line = std::string_view(text).substr(start, end - start);
      if (!line.empty()) layout_.pieces.push_back({x_, y_, measure_(line, false), std::string(line), false, {}});
      start = end + 1;
      // "a\n\nb\n" takes three lines and two pieces: the empty line only moves down, and the final
      // line end adds nothing. Long lines are not wrapped.
      if (start < text.size()) NewLine();
    }
  }

  void NewLine() {
    x_ = left_;
    y_ += lineHeight_;
    pendingSpace_ = false;
    pieceOpen_ = false;
  }

  HelpLayout& layout_;
  const int right_;
  const int lineHeight_;
  const MeasureText& measure_;
  int left_ = kMargin, x_ = kMargin, y_ = kMargin / 2;
  bool pendingSpace_ = false;
  bool pieceOpen_ = false;
};

}  // namespace

HelpLayout LayOutTopic(const HelpTopic& topic, int width, int lineHeight, const MeasureText& measure) {
  HelpLayout layout;
  LineFiller filler(layout, width, lineHeight, measure);
  filler.Block({HelpBlock::Kind::Heading, 0, "", {{topic.title, true, {}}}});
  for (const HelpBlock& block : topic.blocks) filler.Block(block);
  // Includes the half-line gap left after the last block.
  layout.height = filler.Height();
  return layout;
}

}  // namespace shell
