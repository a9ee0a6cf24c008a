// Where an edit control's text lies on the screen: the pixel place of each character, the
// character under a point, and the painting of the visible lines with the selection.
#pragma once

#include <cstddef>
#include <string>

#include "types.h"
#include "user/controls/edit_text.h"

namespace controls {

struct EditScroll {
  int x = 0;                // pixels the text is moved left
  std::size_t topLine = 0;  // the first line shown
};

class EditLayout {
 public:
  // `dc` has the control's font selected; `format` is the rectangle the text is shown in.
  EditLayout(HDC dc, const RECT& format, const EditText& text, char passwordChar);

  int LineHeight() const { return lineHeight_; }
  int AverageCharWidth() const { return averageWidth_; }
  const RECT& Format() const { return format_; }
  std::size_t VisibleLines() const;

  // What a line shows (the password character in place of each character, if there is one).
  std::string DisplayLine(std::size_t line) const;
  int LineWidth(std::size_t line) const;
  // The x of a position within its line, from the line's start, unscrolled.
  int XOf(std::size_t position) const;
  // The client point where the caret stands before `position`.
  POINT PointOf(std::size_t position, const EditScroll& scroll) const;
  // The position nearest to a client point (lines above or below give the first or last).
  std::size_t PositionAt(POINT point, const EditScroll& scroll) const;
  // The position in `line` nearest to the unscrolled x.
  std::size_t PositionInLine(std::size_t line, int x) const;

  // Scrolls as little as keeps the caret inside the format rectangle; a horizontal move
  // goes a third of the width further, so that typing does not scroll at every character.
  void KeepInView(std::size_t position, EditScroll& scroll, bool horizontal, bool vertical) const;

  // Draws the visible lines in the DC's colours, the selection in the highlight colours.
  void Paint(const EditScroll& scroll, bool showSelection) const;

 private:
  HDC dc_;
  RECT format_;
  const EditText& text_;
  char passwordChar_;
  int lineHeight_ = 0;
  int averageWidth_ = 0;
};

}  // namespace controls
