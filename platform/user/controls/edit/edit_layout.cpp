/*
 * Measures text with the font of a DC and answers where its characters lie. The constructor fills
 * the width table first and then breaks the text into lines, because wrapping adds up those
 * widths; later queries and painting work from the two results. Text and DC are referred to, not
 * copied, so both must outlive the layout, and a change of text, font or rectangle calls for a new
 * one. Scrolling is kept by the caller and passed in.
 */
#include "user/controls/edit/edit_layout.h"

#include <algorithm>

#include "gdi/gdi.h"
#include "user/user.h"

namespace controls {

EditLayout::EditLayout(HDC dc, const RECT& format, const EditText& text, char passwordChar, bool wrap,
                       EditAlignment alignment)
    : dc_(dc), format_(format), text_(text), passwordChar_(passwordChar), alignment_(alignment) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  // At least 1, because VisibleLines and PositionAt divide by it.
  lineHeight_ = std::max(1, metrics.tmHeight + metrics.tmExternalLeading);
  averageWidth_ = std::max(1, metrics.tmAveCharWidth);
  // One table of advances measures every line in a single pass.
  if (!GetCharWidth(dc, 0, 255, widths_.data())) {
    for (int c = 0; c < 256; ++c) {
      const char character = static_cast<char>(c);
      widths_[static_cast<std::size_t>(c)] = LOWORD(GetTextExtent(dc, &character, 1));
    }
  }
  BreakLines(wrap);
}

int EditLayout::Width(std::string_view shown) const {
  int width = 0;
  for (const char c : shown) width += widths_[static_cast<unsigned char>(c)];
  return width;
}

// The list of lines is never empty: empty text gives one line of length 0, and text that ends in a
// line break gives an empty last line for the caret. "ab\r\ncd" gives the lines {0, 2} and {4, 2}.
void EditLayout::BreakLines(bool wrap) {
  const std::string& text = text_.Text();
  std::size_t start = 0;
  for (;;) {
    const std::size_t lineBreak = text.find("\r\n", start);
    const std::size_t end = lineBreak == std::string::npos ? text.size() : lineBreak;
    if (wrap) {
      WrapLine(start, end);
    } else {
      lines_.push_back(EditLine{start, end - start});
    }
    if (lineBreak == std::string::npos) break;
    start = lineBreak + 2;
  }
}

// Greedy: each line takes as much as fits, broken after a run of blanks where there is one,
// and otherwise inside the word that does not fit.
void EditLayout::WrapLine(std::size_t start, std::size_t end) {
  const std::string& text = text_.Text();
  const int width = std::max(1, static_cast<int>(format_.right - format_.left));
  std::size_t from = start;
  do {
    int x = 0;
    std::size_t at = from;
    std::size_t afterBlank = from;
    while (at < end) {
      const int advance = widths_[static_cast<unsigned char>(text[at])];
      // The first character is taken even when it is wider than the rectangle; otherwise the line
      // would stay empty and the outer loop would never advance.
      if (x + advance > width && at > from) break;
      x += advance;
      ++at;
      if (text[at - 1] == ' ') afterBlank = at;
    }
    std::size_t to = at;
    if (at < end) {
      // With characters 10 wide and a width of 50, "abc defgh" stops at 5 with the last blank
      // ending at 4, so the lines are {0, 4} and {4, 5}. Blanks that no longer fit stay on this
      // line, so that the next one starts with a word.
      to = afterBlank > from ? afterBlank : at;
      while (to < end && text[to] == ' ') ++to;
    }
    lines_.push_back(EditLine{from, to - from});
    from = to;
  } while (from < end);
}

std::size_t EditLayout::VisibleLines() const {
  return static_cast<std::size_t>(std::max(1, (format_.bottom - format_.top) / lineHeight_));
}

// Finds the first line that starts after the position and steps back one. A position inside or
// just before a line break therefore belongs to the line which that break ends.
std::size_t EditLayout::LineOf(std::size_t position) const {
  const auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                      [](std::size_t p, const EditLine& line) { return p < line.start; });
  return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (after - lines_.begin()) - 1));
}

// Wrapped lines touch, while a line break leaves a gap of two characters between the end of one
// line and the start of the next.
bool EditLayout::Wrapped(std::size_t line) const {
  return line + 1 < lines_.size() && lines_[line + 1].start == lines_[line].start + lines_[line].length;
}

std::size_t EditLayout::LineEnd(std::size_t line) const {
  const EditLine& shown = lines_[line];
  // For the wrapped lines {0, 4} and {4, 5} the first ends at 3, since LineOf puts position 4 on
  // the second.
  return shown.start + shown.length - (Wrapped(line) && shown.length > 0 ? 1 : 0);
}

std::string EditLayout::DisplayLine(std::size_t line) const {
  const EditLine& shown = lines_[line];
  if (passwordChar_ != '\0') return std::string(shown.length, passwordChar_);
  return text_.Text().substr(shown.start, shown.length);
}

int EditLayout::LineWidth(std::size_t line) const { return Width(DisplayLine(line)); }

int EditLayout::WidestLine() const {
  int widest = 0;
  for (std::size_t line = 0; line < lines_.size(); ++line) widest = std::max(widest, LineWidth(line));
  return widest;
}

int EditLayout::LineLeft(std::size_t line) const {
  if (alignment_ == EditAlignment::Left) return 0;
  // A line wider than the rectangle has no spare room and starts at the left edge, so its
  // beginning can be reached with a scroll of 0.
  const int spare = std::max(0, static_cast<int>(format_.right - format_.left) - LineWidth(line));
  return alignment_ == EditAlignment::Right ? spare : spare / 2;
}

int EditLayout::XOf(std::size_t position) const {
  const std::size_t line = LineOf(position);
  const std::string shown = DisplayLine(line);
  const std::size_t column = std::min(position - lines_[line].start, shown.size());
  return LineLeft(line) + Width(std::string_view(shown).substr(0, column));
}

POINT EditLayout::PointOf(std::size_t position, const EditScroll& scroll) const {
  const auto line = static_cast<long>(LineOf(position));
  const long row = line - static_cast<long>(scroll.topLine);
  return POINT{format_.left + XOf(position) - scroll.x, format_.top + static_cast<int>(row) * lineHeight_};
}

std::size_t EditLayout::PositionInLine(std::size_t line, int x) const {
  const std::string shown = DisplayLine(line);
  std::size_t column = 0;
  int left = LineLeft(line);
  while (column < shown.size()) {
    const int right = left + widths_[static_cast<unsigned char>(shown[column])];
    // The middle of a character decides the side: for one from 20 to 30, an x of 24 gives the
    // position before it and 25 the position after it.
    if (x < (left + right + 1) / 2) break;
    left = right;
    ++column;
  }
  return std::min(lines_[line].start + column, LineEnd(line));
}

std::size_t EditLayout::PositionAt(POINT point, const EditScroll& scroll) const {
  // The division would round a point slightly above the rectangle to row 0, so such points get row
  // -1. A drag above the text thus reaches the line before the top one, and KeepInView can scroll
  // to it.
  const long row = point.y < format_.top ? -1 : (point.y - format_.top) / lineHeight_;
  const long line =
      std::clamp(static_cast<long>(scroll.topLine) + row, 0L, static_cast<long>(lines_.size()) - 1);
  return PositionInLine(static_cast<std::size_t>(line), point.x - format_.left + scroll.x);
}

void EditLayout::KeepInView(std::size_t position, EditScroll& scroll, bool horizontal, bool vertical) const {
  if (horizontal) {
    const int width = std::max(1, static_cast<int>(format_.right - format_.left));
    const int x = XOf(position);
    if (x < scroll.x) {
      scroll.x = std::max(0, x - width / 3);
    } else if (x >= scroll.x + width) {
      // With a width of 90 and an x of 95 the scroll becomes 35, which leaves the caret at 60 with
      // room to its right.
      scroll.x = x - width + width / 3;
    }
  }
  if (vertical) {
    const std::size_t line = LineOf(position);
    if (line < scroll.topLine) {
      scroll.topLine = line;
    } else if (line >= scroll.topLine + VisibleLines()) {
      scroll.topLine = line + 1 - VisibleLines();
    }
  }
}

void EditLayout::Paint(const EditScroll& scroll, bool showSelection) const {
  const int saved = SaveDC(dc_);
  IntersectClipRect(dc_, format_.left, format_.top, format_.right, format_.bottom);
  // A hidden selection becomes the empty range 0 to 0, so the last of the three pieces draws the
  // whole line in the ordinary colours.
  const std::size_t selectionStart = showSelection ? text_.SelectionStart() : 0;
  const std::size_t selectionEnd = showSelection ? text_.SelectionEnd() : 0;
  // One line more than fits whole, for the partly visible one at the bottom; the clip rectangle
  // cuts it off.
  const std::size_t last = std::min(lines_.size(), scroll.topLine + VisibleLines() + 1);
  for (std::size_t line = scroll.topLine; line < last; ++line) {
    const std::string shown = DisplayLine(line);
    const std::size_t start = lines_[line].start;
    const int y = format_.top + static_cast<int>(line - scroll.topLine) * lineHeight_;
    // The line in three pieces: before, inside and after the selection.
    const std::size_t from = std::clamp(selectionStart, start, start + shown.size()) - start;
    // Both ends are limited to this line and made relative to it: a selection from 12 to 30 on a
    // line that starts at 10 with 8 characters gives 2 and 8.
    const std::size_t to = std::clamp(selectionEnd, start, start + shown.size()) - start;
    const int x = format_.left + LineLeft(line) - scroll.x;
    const std::string_view view(shown);
    if (from > 0) TextOut(dc_, x, y, shown.data(), static_cast<int>(from));
    if (to > from) {
      const COLORREF text = SetTextColor(dc_, GetSysColor(COLOR_HIGHLIGHTTEXT));
      const COLORREF back = SetBkColor(dc_, GetSysColor(COLOR_HIGHLIGHT));
      const int mode = SetBkMode(dc_, OPAQUE);
      TextOut(dc_, x + Width(view.substr(0, from)), y, shown.data() + from, static_cast<int>(to - from));
      SetBkMode(dc_, mode);
      SetBkColor(dc_, back);
      SetTextColor(dc_, text);
    }
    if (shown.size() > to) {
      TextOut(dc_, x + Width(view.substr(0, to)), y, shown.data() + to, static_cast<int>(shown.size() - to));
    }
  }
  RestoreDC(dc_, saved);
}

}  // namespace controls
