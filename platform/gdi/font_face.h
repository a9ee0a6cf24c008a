// One bitmap font at one size: its metrics and the masks of its 256 Windows-1252 characters,
// rendered once when the font is loaded so that drawing text only copies runs of pixels.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/freetype_library.h"
#include "gdi/painter.h"

namespace gdi {

struct Glyph {
  int advance = 0;
  RECT bounds{};  // of the mask, relative to the top left of the character cell
  std::vector<MaskRun> runs;
};

// Rows of a character cell, from its top.
struct RowSpan {
  int top = 0;
  int bottom = 0;
};

struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int height = 0;  // ascent + descent: the cell height
  int emHeight = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int averageWidth = 0;
  int maxWidth = 0;
  int weight = 400;
  bool italic = false;
  bool fixedPitch = false;
};

class FontFace {
 public:
  // Null if the file cannot be read as a font. What is read holds nothing of `library`.
  static std::unique_ptr<FontFace> Load(FT_Library library, const std::string& path, int weight, bool italic);
  // A font with no glyphs, used when no font file can be found, so that text calls still work.
  static std::unique_ptr<FontFace> Blank();

  const FontMetrics& Metrics() const { return metrics_; }
  const Glyph& GlyphOf(unsigned char c) const { return glyphs_[c]; }
  // The rows its glyphs set, which may lie above or below the cell; empty when none sets any.
  RowSpan GlyphRows() const { return glyphRows_; }
  int Width(std::string_view text) const;

 private:
  FontMetrics metrics_;
  std::array<Glyph, 256> glyphs_;
  RowSpan glyphRows_;
};

}  // namespace gdi
