// The drawing pieces the controls share: solid fills in system colours, the raised face of a
// button, and the arrow glyphs of scroll bars and combo boxes.
#pragma once

#include "types.h"

namespace controls {

void FillSolid(HDC dc, const RECT& rect, COLORREF color);
void FrameSolid(HDC dc, const RECT& rect, COLORREF color);
void FillSystemColor(HDC dc, const RECT& rect, int colorIndex);

// A face in the button colour with a light edge at the top left and a shadow at the bottom
// right, `depth` pixels of shadow; pressed, the shadow runs along the top left instead.
void DrawButtonFace(HDC dc, const RECT& rect, bool pressed, int depth = 1);

enum class ArrowDirection { Up, Down, Left, Right };
// A filled triangle centred in `rect`.
void DrawArrow(HDC dc, const RECT& rect, ArrowDirection direction, COLORREF color);

}  // namespace controls
