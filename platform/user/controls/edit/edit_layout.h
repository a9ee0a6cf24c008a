// Where an edit control's text lies on the screen: its lines (broken at line breaks and, in a
// multi-line control without horizontal scrolling, wrapped at blanks to the width), the pixel
// place of each character, the character under a point, and the painting of the visible lines
// with the selection.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "types.h"
#include "user/controls/edit/edit_text.h"

namespace controls {

struct EditScroll {
  int x = 0;                // pixels the text is moved left
  std::size_t topLine = 0;  // the first line shown
};

struct EditLine {
  std::size_t start = 0;
  std::size_t length = 0;  // without its line break; a wrapped line keeps its trailing blanks
};

// ES_LEFT, ES_CENTER, ES_RIGHT: where a line narrower than the format rectangle stands in it.
enum class EditAlignment { Left, Center, Right };

class EditLayout {
 public:
  // `dc` has the control's font selected; `format` is the rectangle the text is shown in.
  EditLayout(HDC dc, const RECT& format, const EditText& text, char passwordChar, bool wrap,
             EditAlignment alignment = EditAlignment::Left);

  int LineHeight() const { return lineHeight_; }
  int AverageCharWidth() const { return averageWidth_; }
  const RECT& Format() const { return format_; }
  std::size_t VisibleLines() const;

  std::size_t LineCount() const { return lines_.size(); }
  const EditLine& Line(std::size_t line) const { return lines_[line]; }
  // The line that shows `position`; a position where a wrapped line breaks starts the next.
  std::size_t LineOf(std::size_t position) const;
  // The last position the caret can take on a line: before its line break, or before the
  // last character of a wrapped line (the position after it starts the next line).
  std::size_t LineEnd(std::size_t line) const;
  // What a line shows (the password character in place of each character, if there is one).
  std::string DisplayLine(std::size_t line) const;
  int LineWidth(std::size_t line) const;
  int WidestLine() const;
  // The x of a position, from the format rectangle's left edge, unscrolled: the line's
  // alignment and the width of the characters before it on its line.
  int XOf(std::size_t position) const;
  // The client point where the caret stands before `position`.
  POINT PointOf(std::size_t position, const EditScroll& scroll) const;
  // The position nearest to a client point (lines above or below give the first or last).
  std::size_t PositionAt(POINT point, const EditScroll& scroll) const;
  // The position in `line` nearest to the unscrolled x (measured as XOf measures).
  std::size_t PositionInLine(std::size_t line, int x) const;

  // Scrolls as little as keeps the caret inside the format rectangle; a horizontal move
  // goes a third of the width further, so that typing does not scroll at every character.
  void KeepInView(std::size_t position, EditScroll& scroll, bool horizontal, bool vertical) const;

  // Draws the visible lines in the DC's colours, the selection in the highlight colours.
  void Paint(const EditScroll& scroll, bool showSelection) const;

 private:
  int Width(std::string_view shown) const;
  // Where the line starts: 0 for a left-aligned line or one as wide as the rectangle.
  int LineLeft(std::size_t line) const;
  bool Wrapped(std::size_t line) const;
  void BreakLines(bool wrap);
  void WrapLine(std::size_t start, std::size_t end);

  HDC dc_;
  RECT format_;
  const EditText& text_;
  char passwordChar_;
  EditAlignment alignment_;
  int lineHeight_ = 0;
  int averageWidth_ = 0;
  std::array<int, 256> widths_{};
  std::vector<EditLine> lines_;
};

}  // namespace controls
