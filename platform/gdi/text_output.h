// Putting a line of text on a DC: what TextOut, ExtTextOut, DrawText and GrayString share.
#pragma once

#include <string_view>

#include "gdi/device_context.h"
#include "gdi/font_face.h"
#include "gdi/objects.h"

namespace gdi {

struct TextLine {
  std::string_view text;
  const int* spacing = nullptr;  // per-character advances instead of the font's
  int tabWidth = 0;              // > 0: tabs advance to the next multiple of it from the line's start
  int underlined = -1;           // index of a character to underline (a prefix character's mark)
};

int LineWidth(const FontFace& face, const TextLine& line);

// Whether a line in `face` with its cell's top at `top` (logical) may set a pixel of the DC:
// false when every row its font can reach lies above or below the clip.
bool LineMayDraw(const DeviceContext& dc, const FontFace& face, int top);

// Draws `line` in `font`, the DC's selected font, `width` wide as LineWidth measured it in the
// font's face (the caller has both at hand to place the line), with its cell's top left at
// `topLeft` (logical) in the DC's text colour, the cell first filled with the background colour
// when `opaque`; returns the cell.
RECT PaintLine(DeviceContext& dc, const FontObject& font, POINT topLeft, const TextLine& line, int width, bool opaque);

// The trace entry of one text call, if tracing is on.
void TraceText(const DeviceContext& dc, std::string_view text, POINT point, UINT align, RECT rect, UINT format,
               bool fromDrawText);

}  // namespace gdi
