// The rectangle rules every layer shares. Rectangles include their left and top edges and
// exclude their right and bottom edges; a rectangle with no area is empty.
#pragma once

#include "types.h"

void SetRect(RECT* rect, int left, int top, int right, int bottom);
void SetRectEmpty(RECT* rect);
BOOL CopyRect(RECT* destination, const RECT* source);
void OffsetRect(RECT* rect, int dx, int dy);
void InflateRect(RECT* rect, int dx, int dy);
// The three below leave an empty destination and return FALSE when the result has no area.
BOOL IntersectRect(RECT* destination, const RECT* source1, const RECT* source2);
BOOL UnionRect(RECT* destination, const RECT* source1, const RECT* source2);
// source1 less source2 when that is still a rectangle, otherwise source1 unchanged.
BOOL SubtractRect(RECT* destination, const RECT* source1, const RECT* source2);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL EqualRect(const RECT* rect1, const RECT* rect2);
BOOL IsRectEmpty(const RECT* rect);

namespace rects {

// The same rules by value, for the platform's own geometry.
bool IsEmpty(const RECT& rect);
// The overlap of `a` and `b`; an all-zero rectangle when they do not overlap.
RECT Intersection(const RECT& a, const RECT& b);
RECT Offset(const RECT& rect, int dx, int dy);
bool Contains(const RECT& rect, POINT point);

}  // namespace rects
