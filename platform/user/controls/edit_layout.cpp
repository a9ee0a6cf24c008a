/*
 * Converts positions in an EditText to pixels and back, and paints the lines in view. The
 * constructor reads the font's metrics once; after that widths are measured on the DC from what
 * DisplayLine returns, so caret places, mouse hits and drawing agree even when a password is
 * masked. XOf and PositionInLine work in unscrolled pixels from the line's start, while PointOf
 * and PositionAt also apply the caller's EditScroll, which KeepInView alone changes. The DC and
 * the text are borrowed: both must outlive the layout, and the DC must keep its font selected.
 */
#include "user/controls/edit_layout.h"

#include <algorithm>

#include "gdi/gdi.h"
#include "user/controls/control_support.h"
#include "user/user.h"

namespace controls {

EditLayout::EditLayout(HDC dc, const RECT& format, const EditText& text, char passwordChar)
    : dc_(dc), format_(format), text_(text), passwordChar_(passwordChar) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  // At least 1, because VisibleLines and PositionAt divide by it.
  lineHeight_ = std::max(1, metrics.tmHeight + metrics.tmExternalLeading);
  averageWidth_ = std::max(1, metrics.tmAveCharWidth);
}

std::size_t EditLayout::VisibleLines() const {
  // Counts whole lines only: 100 pixels at a height of 16 give 6. A rectangle lower than one line
  // still counts as 1, so paging always moves.
  return static_cast<std::size_t>(std::max(1, (format_.bottom - format_.top) / lineHeight_));
}

std::string EditLayout::DisplayLine(std::size_t line) const {
  const std::string_view shown = text_.LineText(line);
  // One mask character for each byte keeps columns in the shown text equal to offsets in the real
  // line.
  if (passwordChar_ != '\0') return std::string(shown.size(), passwordChar_);
  return std::string(shown);
}

int EditLayout::LineWidth(std::size_t line) const {
  const std::string shown = DisplayLine(line);
  return TextWidth(dc_, shown.data(), shown.size());
}

int EditLayout::XOf(std::size_t position) const {
  const std::size_t line = text_.LineOf(position);
  const std::string shown = DisplayLine(line);
  // A position past the shown characters is measured as the end of the line.
  const std::size_t column = std::min(position - text_.LineStart(line), shown.size());
  return TextWidth(dc_, shown.data(), column);
}

POINT EditLayout::PointOf(std::size_t position, const EditScroll& scroll) const {
  const auto line = static_cast<long>(text_.LineOf(position));
  const long row = line - static_cast<long>(scroll.topLine);
  return POINT{format_.left + XOf(position) - scroll.x, format_.top + static_cast<int>(row) * lineHeight_};
}

std::size_t EditLayout::PositionInLine(std::size_t line, int x) const {
  const std::string shown = DisplayLine(line);
  std::size_t column = 0;
  int left = 0;
  while (column < shown.size()) {
    const int right = TextWidth(dc_, shown.data(), column + 1);
    // The border between two positions is the middle of the character, rounded up: for one from 10
    // to 17, x 13 stays before it and 14 goes after it. An x past the text runs the loop out and
    // gives the line's end.
    if (x < (left + right + 1) / 2) break;
    left = right;
    ++column;
  }
  return text_.LineStart(line) + column;
}

std::size_t EditLayout::PositionAt(POINT point, const EditScroll& scroll) const {
  // Integer division rounds toward zero, so a point 5 pixels above the top would count as row 0.
  // The explicit -1 makes any point above the rectangle mean the line before the top one.
  const long row = point.y < format_.top ? -1 : (point.y - format_.top) / lineHeight_;
  const long line = std::clamp(static_cast<long>(scroll.topLine) + row, 0L,
                               static_cast<long>(text_.LineCount()) - 1);
  return PositionInLine(static_cast<std::size_t>(line), point.x - format_.left + scroll.x);
}

void EditLayout::KeepInView(std::size_t position, EditScroll& scroll, bool horizontal,
                            bool vertical) const {
  if (horizontal) {
    const int width = std::max(1, static_cast<int>(format_.right - format_.left));
    const int x = XOf(position);
    if (x < scroll.x) {
      // With a width of 300 scrolled to 200, an x of 150 scrolls to 50, and an x of 650 to 450,
      // which puts the caret 200 pixels into the view.
      scroll.x = std::max(0, x - width / 3);
    } else if (x >= scroll.x + width) {
      scroll.x = x - width + width / 3;
    }
  }
  if (vertical) {
    const std::size_t line = text_.LineOf(position);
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
  // With the selection hidden both ends are 0, so `from` and `to` come out as 0 on every line and
  // the last piece draws it whole.
  const std::size_t selectionStart = showSelection ? text_.SelectionStart() : 0;
  const std::size_t selectionEnd = showSelection ? text_.SelectionEnd() : 0;
  // One line more than fits whole, so that a partly visible bottom line is drawn too; the clip
  // rectangle trims it.
  const std::size_t last = std::min(text_.LineCount(), scroll.topLine + VisibleLines() + 1);
  for (std::size_t line = scroll.topLine; line < last; ++line) {
    const std::string shown = DisplayLine(line);
    const std::size_t start = text_.LineStart(line);
    const int y = format_.top + static_cast<int>(line - scroll.topLine) * lineHeight_;
    // The line in three pieces: before, inside and after the selection.
    const std::size_t from = std::clamp(selectionStart, start, start + shown.size()) - start;
    // Clamping handles selections that span lines: 5 to 20 on a line of 4 characters starting at
    // 10 gives 0 to 4, the whole line.
    const std::size_t to = std::clamp(selectionEnd, start, start + shown.size()) - start;
    const int x = format_.left - scroll.x;
    if (from > 0) TextOut(dc_, x, y, shown.data(), static_cast<int>(from));
    if (to > from) {
      const COLORREF text = SetTextColor(dc_, GetSysColor(COLOR_HIGHLIGHTTEXT));
      const COLORREF back = SetBkColor(dc_, GetSysColor(COLOR_HIGHLIGHT));
      const int mode = SetBkMode(dc_, OPAQUE);
      TextOut(dc_, x + TextWidth(dc_, shown.data(), from), y, shown.data() + from, static_cast<int>(to - from));
      // Colours and mode go back at once, since the rest of this line and the next lines are drawn
      // with the DC's own.
      SetBkMode(dc_, mode);
      SetBkColor(dc_, back);
      SetTextColor(dc_, text);
    }
    if (shown.size() > to) {
      TextOut(dc_, x + TextWidth(dc_, shown.data(), to), y, shown.data() + to,
              static_cast<int>(shown.size() - to));
    }
  }
  RestoreDC(dc_, saved);
}

}  // namespace controls
