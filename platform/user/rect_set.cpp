/*
 * Represents an area as a list of rectangles that do not overlap, with right and bottom edges
 * exclusive. Add cuts the new rectangle down to what is not yet covered, while Subtract cuts the
 * stored ones; both use AppendDifference. Intersecting and offsetting keep the rectangles disjoint
 * without further work, since parts of disjoint rectangles are disjoint too. Neighbours are not
 * merged, so the list can grow with many small changes.
 */
#include "user/rect_set.h"

#include <algorithm>

namespace user {

bool RectIsEmpty(const RECT& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

RECT RectIntersection(const RECT& a, const RECT& b) {
  RECT result{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
  // An empty result is made all zero, so no inverted edges get out.
  return RectIsEmpty(result) ? RECT{} : result;
}

RECT RectOffset(const RECT& rect, int dx, int dy) {
  return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

namespace {

// The parts of `from` outside `hole`: up to four rectangles (above, below, left, right).
void AppendDifference(const RECT& from, const RECT& hole, std::vector<RECT>& out) {
  const RECT overlap = RectIntersection(from, hole);
  if (RectIsEmpty(overlap)) {
    out.push_back(from);
    return;
  }
  // The upper and lower parts take the full width, the side parts just the overlap's height, so
  // none overlap. Cutting (3, 3, 6, 6) out of (0, 0, 10, 10) gives (0, 0, 10, 3), (0, 6, 10, 10),
  // (0, 3, 3, 6) and (6, 3, 10, 6).
  if (from.top < overlap.top) out.push_back({from.left, from.top, from.right, overlap.top});
  if (overlap.bottom < from.bottom) out.push_back({from.left, overlap.bottom, from.right, from.bottom});
  if (from.left < overlap.left) out.push_back({from.left, overlap.top, overlap.left, overlap.bottom});
  if (overlap.right < from.right) out.push_back({overlap.right, overlap.top, from.right, overlap.bottom});
}

}  // namespace

void RectSet::Add(const RECT& rect) {
  if (RectIsEmpty(rect)) return;
  // Keep the rectangles disjoint: only the parts of `rect` not yet covered are added.
  std::vector<RECT> pieces{rect};
  for (const RECT& existing : rects_) {
    std::vector<RECT> remaining;
    // Each stored rectangle cuts the pieces left by those before it; when none remain, the area
    // was already covered.
    for (const RECT& piece : pieces) AppendDifference(piece, existing, remaining);
    pieces = std::move(remaining);
    if (pieces.empty()) return;
  }
  rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void RectSet::Add(const RectSet& other) {
  for (const RECT& rect : other.rects_) Add(rect);
}

void RectSet::Subtract(const RECT& rect) {
  if (RectIsEmpty(rect)) return;
  std::vector<RECT> remaining;
  for (const RECT& existing : rects_) AppendDifference(existing, rect, remaining);
  rects_ = std::move(remaining);
}

void RectSet::Subtract(const RectSet& other) {
  for (const RECT& rect : other.rects_) Subtract(rect);
}

void RectSet::Intersect(const RECT& rect) {
  std::vector<RECT> kept;
  for (const RECT& existing : rects_) {
    const RECT overlap = RectIntersection(existing, rect);
    if (!RectIsEmpty(overlap)) kept.push_back(overlap);
  }
  rects_ = std::move(kept);
}

void RectSet::Intersect(const RectSet& other) {
  std::vector<RECT> kept;
  for (const RECT& mine : rects_) {
    for (const RECT& theirs : other.rects_) {
      // No two pairs can give overlapping results, as both sets are disjoint in themselves.
      const RECT overlap = RectIntersection(mine, theirs);
      if (!RectIsEmpty(overlap)) kept.push_back(overlap);
    }
  }
  rects_ = std::move(kept);
}

void RectSet::Offset(int dx, int dy) {
  for (RECT& rect : rects_) rect = RectOffset(rect, dx, dy);
}

bool RectSet::Intersects(const RECT& rect) const {
  return std::any_of(rects_.begin(), rects_.end(),
                     [&](const RECT& existing) { return !RectIsEmpty(RectIntersection(existing, rect)); });
}

bool RectSet::Contains(POINT point) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const RECT& r) {
    return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
  });
}

// The bounds may take in points outside the set: (0, 0, 2, 2) and (8, 8, 10, 10) give (0, 0, 10,
// 10).
RECT RectSet::Bounds() const {
  if (rects_.empty()) return RECT{};
  RECT bounds = rects_.front();
  for (const RECT& r : rects_) {
    bounds.left = std::min(bounds.left, r.left);
    bounds.top = std::min(bounds.top, r.top);
    bounds.right = std::max(bounds.right, r.right);
    bounds.bottom = std::max(bounds.bottom, r.bottom);
  }
  return bounds;
}

}  // namespace user
