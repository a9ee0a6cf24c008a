// A set of pixels as disjoint rectangles: update regions, visible areas, dirty areas.
#pragma once

#include <vector>

#include "types.h"

namespace user {

// Holds an area of pixels as a list of rectangles and gives the operations that add to, cut, shift
// and query it, with small helpers for single rectangles. An area is empty exactly when its list
// is. Rects() exposes that list by reference, so a caller sees later changes through it.
bool RectIsEmpty(const RECT& rect);
RECT RectIntersection(const RECT& a, const RECT& b);
RECT RectOffset(const RECT& rect, int dx, int dy);

class RectSet {
 public:
  RectSet() = default;
  explicit RectSet(const RECT& rect) { Add(rect); }

  void Add(const RECT& rect);
  void Add(const RectSet& other);
  void Subtract(const RECT& rect);
  void Subtract(const RectSet& other);
  void Intersect(const RECT& rect);
  void Intersect(const RectSet& other);
  void Offset(int dx, int dy);
  void Clear() { rects_.clear(); }

  bool Empty() const { return rects_.empty(); }
  bool Intersects(const RECT& rect) const;
  bool Contains(POINT point) const;
  RECT Bounds() const;
  const std::vector<RECT>& Rects() const { return rects_; }

 private:
  std::vector<RECT> rects_;
};

}  // namespace user
