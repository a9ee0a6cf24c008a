// DrawText: lines broken at line ends and, on request, between words; prefix characters; tabs;
// alignment in a rectangle. And GrayString, which draws through the same text output.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gdi/drawing_tools.h"
#include "gdi/text_output.h"
#include "user/drawing.h"

using namespace gdi;

namespace {

constexpr int kDefaultTabCharacters = 8;

struct Line {
  std::string text;  // prefix characters removed
  // Index in `text` after the marks are gone, -1 for none. The last mark wins: "&File &Open" gives
  // "File Open" and 5.
  int underlined = -1;
};

// Removes the prefix marks: '&' underlines the character after it and "&&" stands for '&'.
Line StripPrefixes(std::string_view text, bool prefixes) {
  Line line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '&' at the very end has no character to mark and stays in the text.
    if (prefixes && text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&') line.underlined = static_cast<int>(line.text.size());
    }
    line.text += text[i];
  }
  return line;
}

// CR, LF and the pair CR LF each end one line. The text after the last break is always added, even
// when empty: "a\r\nb\n" gives "a", "b" and "", and an empty text gives one empty line. The views
// point into `text`.
std::vector<std::string_view> SplitAtLineEnds(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Measures and breaks lines with one font and one set of flags. It keeps a reference to the face,
// which must outlive it.
class Layout {
 public:
  Layout(const FontFace& face, UINT format, int tabWidth) : face_(face), format_(format), tabWidth_(tabWidth) {}

  int Width(const Line& line) const { return LineWidth(face_, TextOf(line)); }
  TextLine TextOf(const Line& line) const {
    return TextLine{line.text, nullptr, (format_ & DT_EXPANDTABS) ? tabWidth_ : 0, line.underlined};
  }

  // Breaks one paragraph between words so that each line fits `width`; a word wider than the
  // line stays whole on a line of its own.
  void AddBrokenAtWords(std::string_view paragraph, int width, std::vector<Line>& lines) const {
    // Words are added while the line still fits. With room for 5 equal-width characters, "aa bb
    // cc" measures "aa", then "aa bb" (fits = 5), then finds 8 too wide; it emits "aa bb", skips
    // the space and emits "cc". An empty paragraph gives one empty line.
    std::size_t start = 0;
    while (true) {
      std::size_t end = start;
      std::size_t fits = std::string_view::npos;
      while (end <= paragraph.size()) {
        const std::size_t wordEnd = std::min(paragraph.find(' ', end), paragraph.size());
        // The whole candidate is measured with its prefix marks removed, so a '&' takes no room.
        // While `fits` is still npos the first word is accepted however wide it is.
        if (Width(Strip(paragraph.substr(start, wordEnd - start))) > width && fits != std::string_view::npos) break;
        fits = wordEnd;
        end = wordEnd + 1;
      }
      if (fits >= paragraph.size()) {
        lines.push_back(Strip(paragraph.substr(start)));
        return;
      }
      lines.push_back(Strip(paragraph.substr(start, fits - start)));
      start = fits;
      while (start < paragraph.size() && paragraph[start] == ' ') ++start;
    }
  }

  Line Strip(std::string_view text) const { return StripPrefixes(text, !(format_ & DT_NOPREFIX)); }

 private:
  const FontFace& face_;
  UINT format_;
  int tabWidth_;
};

}  // namespace

// Returns the height of all the lines, including any that clipping hides, or 0 when the context,
// text or rectangle is missing. A negative count reads the text up to its NUL.
int DrawText(HDC handle, LPCSTR text, int count, RECT* rect, UINT format) {
  DeviceContext* dc = FindDC(handle);
  if (!dc || !rect || !text) return 0;
  const std::string_view all(text, count < 0 ? std::strlen(text) : static_cast<std::size_t>(count));
  const FontObject& font = SelectedFont(*dc);
  const FontFace& face = *font.choice.face;
  const FontMetrics& metrics = face.Metrics();
  // With DT_TABSTOP the high byte is the tab length in characters, not flags.
  const int tabCharacters = (format & DT_TABSTOP) ? (format >> 8) & 0xFF : kDefaultTabCharacters;
  // The high byte must be masked off, or a tab length would act as flags: a length of 4 is 0x0400,
  // the same bit as DT_CALCRECT.
  const UINT flags = (format & DT_TABSTOP) ? (format & 0xFF) : format;
  const Layout layout(face, flags, tabCharacters * metrics.averageWidth);
  const int lineHeight = metrics.height + ((flags & DT_EXTERNALLEADING) ? metrics.externalLeading : 0);
  const int rectWidth = rect->right - rect->left;

  std::vector<Line> lines;
  // DT_SINGLELINE overrides DT_WORDBREAK, and line ends stay in the text as characters.
  if (flags & DT_SINGLELINE) {
    lines.push_back(layout.Strip(all));
  } else {
    for (std::string_view paragraph : SplitAtLineEnds(all)) {
      if (flags & DT_WORDBREAK) {
        layout.AddBrokenAtWords(paragraph, rectWidth, lines);
      } else {
        lines.push_back(layout.Strip(paragraph));
      }
    }
  }
  const int textHeight = static_cast<int>(lines.size()) * lineHeight;

  // Only measures: the top left corner stays, and the right and bottom edges are moved to enclose
  // the text. A word too wide to break can make the rectangle wider than it was.
  if (flags & DT_CALCRECT) {
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, layout.Width(line));
    rect->right = rect->left + widest;
    rect->bottom = rect->top + textHeight;
    return textHeight;
  }

  int top = rect->top;
  if (flags & DT_SINGLELINE) {
    // With top 10, bottom 50 and line height 16 the text starts at 10 + (40 - 16) / 2 = 22. A line
    // taller than the rectangle starts above its top.
    if (flags & DT_VCENTER) {
      top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    } else if (flags & DT_BOTTOM) {
      top = rect->bottom - lineHeight;
    }
  }
  const bool clipped = !(flags & DT_NOCLIP);
  // Save is paired with the Restore after the loop, which puts the caller's clip region back; a
  // return added between them would leave it narrowed.
  if (clipped) {
    dc->painter.Save();
    dc->painter.IntersectClip(*rect);
  }
  POINT first{rect->left, top};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int width = layout.Width(lines[i]);
    int left = rect->left;
    // Lines are aligned one by one: in a rectangle 100 wide, a line of 40 starts 30 from the left
    // when centred and 60 when right-aligned.
    if (flags & DT_CENTER) {
      left = rect->left + (rectWidth - width) / 2;
    } else if (flags & DT_RIGHT) {
      left = rect->right - width;
    }
    if (i == 0) first = POINT{left, top};
    PaintLine(*dc, font, POINT{left, top + static_cast<int>(i) * lineHeight}, layout.TextOf(lines[i]), width,
              dc->state.backgroundMode == OPAQUE);
  }
  if (clipped) dc->painter.Restore();
  // The trace gets the text as passed, prefix marks and line ends included, and the full `format`
  // with its tab byte.
  TraceText(*dc, all, first, dc->state.textAlign, *rect, format, true);
  return textHeight;
}

// Without an output procedure the text itself is drawn, in the brush's colour when a solid brush
// is given and otherwise in gray, and never with a background: that is how disabled text looks.
BOOL GrayString(HDC handle, HBRUSH brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y, int width,
                int height) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  if (output) {
    const int saved = SaveDC(handle);
    // The origin is shifted from where it already stands, so what the procedure draws at (0, 0)
    // lands at the requested offset. RestoreDC undoes this and the clip.
    SetViewportOrg(handle, dc->state.viewportOrigin.x + x, dc->state.viewportOrigin.y + y);
    if (width > 0 && height > 0) IntersectClipRect(handle, 0, 0, width, height);
    const BOOL result = output(handle, data, count);
    RestoreDC(handle, saved);
    return result;
  }
  const char* text = reinterpret_cast<const char*>(data);
  if (!text) return FALSE;
  // A count of 0 means the length is taken from the NUL, not that the text is empty.
  const int length = count > 0 ? count : static_cast<int>(std::strlen(text));
  const BrushObject* gray = FindObject<BrushObject>(brush);
  const COLORREF color = gray && gray->style == BS_SOLID ? gray->color : RGB(128, 128, 128);
  const int saved = SaveDC(handle);
  SetTextColor(handle, color);
  SetBkMode(handle, TRANSPARENT);
  // Resets the caller's alignment, so that x, y is the top left corner of the text, as the clip
  // rectangle below assumes.
  SetTextAlign(handle, TA_LEFT | TA_TOP);
  if (width > 0 && height > 0) IntersectClipRect(handle, x, y, x + width, y + height);
  TextOut(handle, x, y, text, length);
  RestoreDC(handle, saved);
  return TRUE;
}
