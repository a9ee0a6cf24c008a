/*
 * Rectangle arithmetic in two layers: helpers in `rects` that work on values, and API functions on
 * pointers that check for null before using them. Right and bottom edges lie outside, so a span
 * from 0 to 10 contains 9 but not 10. Results are worked out before they are stored, so a
 * destination may also be a source.
 */
#include "rect.h"

#include <algorithm>

namespace rects {

bool IsEmpty(const RECT& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

RECT Intersection(const RECT& a, const RECT& b) {
  const RECT overlap{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom)};
  // Rectangles that do not meet give crossed edges: spans 0 to 10 and 20 to 30 yield left 20,
  // right 10. Those become all zeros.
  return IsEmpty(overlap) ? RECT{} : overlap;
}

RECT Offset(const RECT& rect, int dx, int dy) {
  return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

bool Contains(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace rects

void SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (rect) *rect = RECT{left, top, right, bottom};
}

void SetRectEmpty(RECT* rect) { SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(RECT* destination, const RECT* source) {
  if (!destination || !source) return FALSE;
  *destination = *source;
  return TRUE;
}

void OffsetRect(RECT* rect, int dx, int dy) {
  if (rect) *rect = rects::Offset(*rect, dx, dy);
}

// Negative amounts shrink, without a limit: a span from 0 to 10 inflated by -6 becomes 6 to 4,
// which counts as empty.
void InflateRect(RECT* rect, int dx, int dy) {
  if (rect) *rect = RECT{rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
}

BOOL IsRectEmpty(const RECT* rect) { return !rect || rects::IsEmpty(*rect); }

BOOL IntersectRect(RECT* destination, const RECT* source1, const RECT* source2) {
  if (!destination || !source1 || !source2) return FALSE;
  *destination = rects::Intersection(*source1, *source2);
  return rects::IsEmpty(*destination) ? FALSE : TRUE;
}

BOOL UnionRect(RECT* destination, const RECT* source1, const RECT* source2) {
  if (!destination || !source1 || !source2) return FALSE;
  // An empty rectangle adds nothing, wherever it lies.
  if (IsRectEmpty(source1) && IsRectEmpty(source2)) {
    SetRectEmpty(destination);
    return FALSE;
  }
  // Taking the outer edges here would stretch the union to wherever the empty rectangle lies.
  if (IsRectEmpty(source1)) return CopyRect(destination, source2);
  if (IsRectEmpty(source2)) return CopyRect(destination, source1);
  *destination = RECT{std::min(source1->left, source2->left), std::min(source1->top, source2->top),
                      std::max(source1->right, source2->right), std::max(source1->bottom, source2->bottom)};
  return TRUE;
}

// The result must be one rectangle, so source1 is trimmed only where the overlap spans its full
// width or height and touches an edge. From (0,0,10,10), taking (6,0,20,10) leaves (0,0,6,10);
// taking (4,0,6,10) would leave two pieces, so source1 stays whole.
BOOL SubtractRect(RECT* destination, const RECT* source1, const RECT* source2) {
  if (!destination || !source1 || !source2) return FALSE;
  RECT result = *source1;
  RECT overlap;
  if (IntersectRect(&overlap, source1, source2)) {
    const bool fullWidth = overlap.left == result.left && overlap.right == result.right;
    const bool fullHeight = overlap.top == result.top && overlap.bottom == result.bottom;
    if (fullWidth && fullHeight) {
      SetRectEmpty(destination);
      return FALSE;
    }
    if (fullWidth && overlap.top == result.top) result.top = overlap.bottom;
    else if (fullWidth && overlap.bottom == result.bottom) result.bottom = overlap.top;
    else if (fullHeight && overlap.left == result.left) result.left = overlap.right;
    else if (fullHeight && overlap.right == result.right) result.right = overlap.left;
  }
  // Only an empty source1 ends up here, as a trim always leaves something.
  if (IsRectEmpty(&result)) {
    SetRectEmpty(destination);
    return FALSE;
  }
  *destination = result;
  return TRUE;
}

BOOL PtInRect(const RECT* rect, POINT point) { return rect && rects::Contains(*rect, point); }

BOOL EqualRect(const RECT* rect1, const RECT* rect2) {
  return rect1 && rect2 && rect1->left == rect2->left && rect1->top == rect2->top &&
         rect1->right == rect2->right && rect1->bottom == rect2->bottom;
}
