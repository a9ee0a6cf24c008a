// Which bitmap font stands for a requested face, height, weight and slant. The screen and, later,
// other devices share this choice so that a face name means the same letters everywhere.
#pragma once

#include <string>
#include <string_view>

#include "gdi/font_face.h"

namespace gdi {

struct FontRequest {
  std::string_view face;  // empty: chosen by pitch and family
  int height = 0;         // > 0: cell height, < 0: character (em) height, 0: the default size
  int weight = 0;         // 0: the face's usual weight
  bool italic = false;
  unsigned char pitchAndFamily = 0;
};

struct FontChoice {
  const FontFace* face = nullptr;  // never null; owned by the catalogue for the whole run
  std::string faceName;            // as GetTextFace reports it
  std::string file;                // the font file, empty for the blank stand-in
};

FontChoice ChooseFont(const FontRequest& request);

// Starts reading the system font on a thread of its own, for a start that has other waiting to
// do meanwhile (opening the display); the first choice of a font takes in what it read.
void ReadSystemFontAhead();

// The fonts the stock objects stand for.
FontChoice SystemFont();
FontChoice FixedFont();
FontChoice VariableFont();

}  // namespace gdi
