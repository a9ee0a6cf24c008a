// One printed page as the printer device context recorded it: texts, lines and filled
// rectangles in printer pixels from the top left of the page, in the order they were drawn.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace print {

inline constexpr int kDotsPerInch = 300;

// The printer's one font: fixed pitch, so that columns of characters line up.
struct PrinterFont {
  int points = 12;
  int Height() const { return points * kDotsPerInch / 72; }
  int Ascent() const { return Height() * 4 / 5; }
  int CharWidth() const { return Height() * 3 / 5; }
};

// Where a text's reference point lies on its cell, as TextOut's alignment gives it.
enum class Horizontal { Left, Right, Centre };
enum class Vertical { Top, Baseline, Bottom };

struct PageText {
  int x = 0;
  int y = 0;
  Horizontal horizontal = Horizontal::Left;
  Vertical vertical = Vertical::Top;
  std::string text;  // Windows-1252
};

struct PageLine {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int width = 1;
  unsigned color = 0;  // 0x00BBGGRR
};

// Filled, without an outline (outlines are lines).
struct PageFill {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  unsigned color = 0;
};

using PageItem = std::variant<PageText, PageLine, PageFill>;

struct Page {
  std::vector<PageItem> items;
};

// The left edge of a text's cell and the top of it, in printer pixels.
int TextLeft(const PageText& text, const PrinterFont& font);
int TextTop(const PageText& text, const PrinterFont& font);

}  // namespace print
