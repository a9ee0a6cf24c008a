/*
 * Turns a bitmap font file into plain data that needs FreeType no longer. Load selects the file's
 * first fixed size and takes the metrics, then renders the 256 characters into runs of set pixels;
 * the ascent has to come first, because glyph rows are counted from the top of the cell. The
 * average width, the pitch and later text widths all come from the stored advances.
 */
#include "gdi/font_face.h"

#include <algorithm>
#include <cmath>

#include "text/windows_1252.h"

namespace gdi {
namespace {

// Lets a unique_ptr close the face on every way out of Load, including the early return when no
// size can be selected.
struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// Control characters show the font's substitute, as raster fonts did; the C1 controls among
// them stand for the bytes Windows-1252 leaves undefined.
constexpr unsigned char kDefaultChar = '?';

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x80 && code < 0xA0); }

bool RenderGlyph(FT_Face face, std::uint32_t code, int ascent, Glyph& glyph) {
  // Both failure returns come before glyph is touched, so the caller can put a substitute in its
  // place.
  if (FT_Get_Char_Index(face, code) == 0) return false;
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return false;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // FreeType gives advances in 64ths of a pixel: 512 becomes 8.
  glyph.advance = static_cast<int>(slot->advance.x >> 6);
  const int left = slot->bitmap_left;
  // bitmap_top counts upwards from the baseline, but cell rows count downwards from the top. With
  // ascent 13 and bitmap_top 10, the mask starts at row 3.
  const int top = ascent - slot->bitmap_top;
  glyph.bounds = RECT{left, top, left + static_cast<int>(bitmap.width), top + static_cast<int>(bitmap.rows)};
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const unsigned char* bits = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    auto isSet = [&](unsigned x) {
      // Monochrome rows hold eight pixels to a byte, leftmost in bit 7: x = 10 is bit 5 of byte 1.
      // Otherwise a byte is one pixel, set from half intensity up.
      return bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((bits[x / 8] >> (7 - x % 8)) & 1) != 0 : bits[x] >= 128;
    };
    // The body advances x itself, past one clear pixel or a whole run. A row of 0110111 gives a
    // run of 2 at 1 and a run of 3 at 4.
    for (unsigned x = 0; x < bitmap.width;) {
      if (!isSet(x)) {
        ++x;
        continue;
      }
      const unsigned start = x;
      while (x < bitmap.width && isSet(x)) ++x;
      glyph.runs.push_back(MaskRun{static_cast<std::int16_t>(top + static_cast<int>(row)),
                                   static_cast<std::int16_t>(left + static_cast<int>(start)),
                                   static_cast<std::int16_t>(x - start)});
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Load(FT_Library library, const std::string& path, int weight, bool italic) {
  FT_Face raw = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &raw) != 0) return nullptr;
  std::unique_ptr<FT_FaceRec_, FaceCloser> face(raw);
  if (face->num_fixed_sizes < 1 || FT_Select_Size(face.get(), 0) != 0) return nullptr;

  auto font = std::unique_ptr<FontFace>(new FontFace);
  FontMetrics& m = font->metrics_;
  m.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  // The descender is negative below the baseline. Shifting before negating rounds a fraction up to
  // a full row: -200 gives -4, hence 4.
  m.descent = static_cast<int>(-(face->size->metrics.descender >> 6));
  m.height = m.ascent + m.descent;
  // Adding 32 rounds 64ths to the nearest pixel: 880, or 13.75 pixels, gives 14.
  m.emHeight = static_cast<int>((face->available_sizes[0].y_ppem + 32) >> 6);
  m.internalLeading = std::max(0, m.height - m.emHeight);
  m.weight = weight;
  m.italic = italic;

  Glyph fallback;
  // The result may be ignored: if the font lacks this character too, the substitute stays empty
  // with no advance.
  RenderGlyph(face.get(), kDefaultChar, m.ascent, fallback);
  for (int c = 0; c < 256; ++c) {
    Glyph& glyph = font->glyphs_[c];
    const char32_t code = text::UnicodeOfAnsi(static_cast<char>(c));
    // The test is on the Unicode value, not the byte, so a byte from 0x80 to 0x9F that maps to a
    // printable character is still rendered.
    if (IsControl(code) || !RenderGlyph(face.get(), code, m.ascent, glyph)) {
      glyph = fallback;
    }
    m.maxWidth = std::max(m.maxWidth, glyph.advance);
    // Glyphs without rows, such as a blank space, must not stretch the span.
    if (glyph.bounds.top >= glyph.bounds.bottom) continue;
    RowSpan& rows = font->glyphRows_;
    // The first glyph with rows sets the span outright; merging it with the initial 0 to 0 would
    // wrongly pull row 0 in.
    rows = rows.top < rows.bottom ? RowSpan{std::min(rows.top, glyph.bounds.top), std::max(rows.bottom, glyph.bounds.bottom)}
                                  : RowSpan{glyph.bounds.top, glyph.bounds.bottom};
  }
  // The average width is the mean advance of the lowercase letters, rounded.
  int lowercase = 0;
  for (int c = 'a'; c <= 'z'; ++c) lowercase += font->glyphs_[c].advance;
  m.averageWidth = static_cast<int>(std::lround(lowercase / 26.0));
  // Only the printable ASCII characters 0x20 to 0x7E are compared; the end is exclusive.
  m.fixedPitch = std::all_of(font->glyphs_.begin() + 0x20, font->glyphs_.begin() + 0x7F,
                             [&](const Glyph& g) { return g.advance == font->glyphs_[' '].advance; });
  return font;
}

std::unique_ptr<FontFace> FontFace::Blank() {
  auto font = std::unique_ptr<FontFace>(new FontFace);
  // The values follow the field order of FontMetrics: ascent 13 and descent 3 make height 16, and
  // less the em height of 14 that leaves 2 of internal leading.
  font->metrics_ = FontMetrics{13, 3, 16, 14, 2, 0, 8, 8, 400, false, true};
  for (Glyph& glyph : font->glyphs_) glyph.advance = 8;
  return font;
}

int FontFace::Width(std::string_view text) const {
  int width = 0;
  // Where char is signed, bytes from 0x80 up would be negative indexes without the cast.
  for (char c : text) width += glyphs_[static_cast<unsigned char>(c)].advance;
  return width;
}

}  // namespace gdi
