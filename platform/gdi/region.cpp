#include "gdi/region.h"

#include <algorithm>
#include <limits>

#include "rect.h"

namespace gdi {
namespace {

bool Keep(bool inA, bool inB, RegionOperation operation) {
  switch (operation) {
    case RegionOperation::Intersect: return inA && inB;
    case RegionOperation::Union: return inA || inB;
    case RegionOperation::Xor: return inA != inB;
    case RegionOperation::Subtract: return inA && !inB;
  }
  return false;
}

// The rectangles of one band: they share top and bottom and run left to right.
using Band = std::span<const RECT>;

// Edges are walked wider than a coordinate, so that "no edge left" and "before every edge" are
// values no rectangle can have.
using Edge = long long;
constexpr Edge kNoEdge = std::numeric_limits<Edge>::max();
constexpr Edge kBeforeEveryEdge = std::numeric_limits<Edge>::min();

// Walks the bands of a banded rectangle list from top to bottom.
class BandCursor {
 public:
  explicit BandCursor(const std::vector<RECT>& rects) : rects_(rects) {}

  bool Done() const { return start_ == rects_.size(); }
  const RECT& First() const { return rects_[start_]; }
  Band Current() const { return Band(rects_).subspan(start_, BandEnd() - start_); }
  void SkipBandsEndingBy(Edge y) {
    while (!Done() && First().bottom <= y) start_ = BandEnd();
  }
  bool CoversRow(Edge y) const { return !Done() && First().top <= y; }
  // Where the answer of CoversRow next changes.
  Edge NextEdge(Edge y) const {
    if (Done()) return kNoEdge;
    return CoversRow(y) ? First().bottom : First().top;
  }

 private:
  std::size_t BandEnd() const {
    std::size_t end = start_;
    while (end < rects_.size() && rects_[end].top == rects_[start_].top) ++end;
    return end;
  }

  const std::vector<RECT>& rects_;
  std::size_t start_ = 0;
};

// Appends the spans of rows [top, bottom) that `operation` keeps from the spans of two bands,
// walking the left and right edges of both in one pass.
void CombineBands(Band a, Band b, RegionOperation operation, int top, int bottom, std::vector<RECT>& out) {
  std::size_t i = 0;
  std::size_t j = 0;
  bool inA = false;
  bool inB = false;
  auto nextEdge = [](Band band, std::size_t k, bool inside) -> Edge {
    return k == band.size() ? kNoEdge : (inside ? band[k].right : band[k].left);
  };
  bool kept = false;
  int start = 0;
  for (;;) {
    const Edge next = std::min(nextEdge(a, i, inA), nextEdge(b, j, inB));
    if (next == kNoEdge) break;
    const int x = static_cast<int>(next);
    // Touching spans within one band toggle twice at the same x and so stay joined.
    while (nextEdge(a, i, inA) == x) {
      if (inA) ++i;
      inA = !inA;
    }
    while (nextEdge(b, j, inB) == x) {
      if (inB) ++j;
      inB = !inB;
    }
    const bool keep = Keep(inA, inB, operation);
    if (keep && !kept) start = x;
    if (!keep && kept) out.push_back(RECT{start, top, x, bottom});
    kept = keep;
  }
}

bool SameSpans(std::span<const RECT> upper, std::span<const RECT> lower) {
  return std::equal(upper.begin(), upper.end(), lower.begin(), lower.end(),
                    [](const RECT& u, const RECT& l) { return u.left == l.left && u.right == l.right; });
}

// Combines two banded lists band by band between all their horizontal edges; a band equal to
// the one just above it extends that one, which keeps the form canonical.
std::vector<RECT> CombineBanded(const std::vector<RECT>& a, const std::vector<RECT>& b, RegionOperation operation) {
  std::vector<RECT> result;
  result.reserve(a.size() + b.size());
  std::size_t previousBandStart = 0;
  BandCursor bandsA(a);
  BandCursor bandsB(b);
  Edge next = std::min(bandsA.NextEdge(kBeforeEveryEdge), bandsB.NextEdge(kBeforeEveryEdge));
  for (;;) {
    bandsA.SkipBandsEndingBy(next);
    bandsB.SkipBandsEndingBy(next);
    if (bandsA.Done() && bandsB.Done()) break;
    // A band is left on one side at least, so these are edges of real rectangles.
    const int y = static_cast<int>(next);
    const int bottom = static_cast<int>(std::min(bandsA.NextEdge(y), bandsB.NextEdge(y)));
    const bool coveredA = bandsA.CoversRow(y);
    const bool coveredB = bandsB.CoversRow(y);
    if (coveredA || coveredB) {
      const std::size_t bandStart = result.size();
      CombineBands(coveredA ? bandsA.Current() : Band{}, coveredB ? bandsB.Current() : Band{}, operation, y, bottom,
                   result);
      const std::span<const RECT> previous = std::span<const RECT>(result).subspan(
          previousBandStart, bandStart - previousBandStart);
      const std::span<const RECT> band = std::span<const RECT>(result).subspan(bandStart);
      if (!band.empty() && !previous.empty() && previous.front().bottom == y && SameSpans(previous, band)) {
        for (std::size_t k = previousBandStart; k < bandStart; ++k) result[k].bottom = bottom;
        result.resize(bandStart);
      } else if (!band.empty()) {
        previousBandStart = bandStart;
      }
    }
    next = bottom;
  }
  return result;
}

bool Encloses(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// Most combinations USER makes (clipping to a parent, leaving out a sibling elsewhere) do not
// change one side; seeing that from the bounds saves the band walk and its allocations.
enum class Shortcut { None, KeepFirst, TakeSecond, Nothing };

// `first` is a region; the second side is known by its bounds and whether it is one rectangle.
Shortcut ShortcutFor(const Region& first, const RECT& second, bool secondIsOneRect, RegionOperation operation) {
  const RECT bounds = first.Bounds();
  const bool firstIsOneRect = first.Rects().size() == 1;
  if (rects::IsEmpty(rects::Intersection(bounds, second))) {
    if (operation == RegionOperation::Intersect) return Shortcut::Nothing;
    if (operation == RegionOperation::Subtract || rects::IsEmpty(second)) return Shortcut::KeepFirst;
    if (first.IsEmpty()) return Shortcut::TakeSecond;
    return Shortcut::None;
  }
  switch (operation) {
    case RegionOperation::Intersect:
      if (secondIsOneRect && Encloses(second, bounds)) return Shortcut::KeepFirst;
      if (firstIsOneRect && Encloses(bounds, second)) return Shortcut::TakeSecond;
      return Shortcut::None;
    case RegionOperation::Union:
      if (firstIsOneRect && Encloses(bounds, second)) return Shortcut::KeepFirst;
      if (secondIsOneRect && Encloses(second, bounds)) return Shortcut::TakeSecond;
      return Shortcut::None;
    case RegionOperation::Subtract:
      if (secondIsOneRect && Encloses(second, bounds)) return Shortcut::Nothing;
      return Shortcut::None;
    case RegionOperation::Xor: return Shortcut::None;
  }
  return Shortcut::None;
}

Shortcut ShortcutFor(const Region& first, const Region& second, RegionOperation operation) {
  return ShortcutFor(first, second.Bounds(), second.Rects().size() == 1, operation);
}

// Unites halves recursively, so each rectangle takes part in few combinations.
Region UnionOf(std::span<const RECT> rects) {
  if (rects.size() == 1) return Region(rects.front());
  if (rects.empty()) return Region();
  const std::size_t half = rects.size() / 2;
  return UnionOf(rects.first(half)).United(UnionOf(rects.subspan(half)));
}

}  // namespace

Region::Region(const RECT& rect) {
  if (!rects::IsEmpty(rect)) rects_.push_back(rect);
}

Region Region::FromRects(std::span<const RECT> rects) { return UnionOf(rects); }

RECT Region::Bounds() const {
  if (rects_.empty()) return RECT{};
  RECT bounds = rects_.front();
  for (const RECT& r : rects_) {
    bounds.left = std::min(bounds.left, r.left);
    bounds.right = std::max(bounds.right, r.right);
  }
  bounds.bottom = rects_.back().bottom;
  return bounds;
}

bool Region::Contains(int x, int y) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const RECT& r) { return rects::Contains(r, POINT{x, y}); });
}

bool Region::Intersects(const RECT& rect) const {
  return std::any_of(rects_.begin(), rects_.end(),
                     [&](const RECT& r) { return !rects::IsEmpty(rects::Intersection(r, rect)); });
}

void Region::Offset(int dx, int dy) {
  for (RECT& r : rects_) r = rects::Offset(r, dx, dy);
}

Region Region::Combined(const Region& other, RegionOperation operation) const {
  Region region = *this;
  region.Combine(other, operation);
  return region;
}

void Region::Combine(const Region& other, RegionOperation operation) {
  switch (ShortcutFor(*this, other, operation)) {
    case Shortcut::KeepFirst: return;
    case Shortcut::TakeSecond: *this = other; return;
    case Shortcut::Nothing: Clear(); return;
    case Shortcut::None: rects_ = CombineBanded(rects_, other.rects_, operation); return;
  }
}

void Region::Combine(const RECT& rect, RegionOperation operation) {
  // Two rectangles overlap in one: the commonest step of working out what a window shows.
  if (operation == RegionOperation::Intersect && rects_.size() == 1) {
    const RECT overlap = rects::Intersection(rects_.front(), rect);
    if (rects::IsEmpty(overlap)) Clear();
    else rects_.front() = overlap;
    return;
  }
  switch (ShortcutFor(*this, rect, true, operation)) {
    case Shortcut::KeepFirst: return;
    case Shortcut::TakeSecond: *this = Region(rect); return;
    case Shortcut::Nothing: Clear(); return;
    case Shortcut::None: rects_ = CombineBanded(rects_, Region(rect).rects_, operation); return;
  }
}

bool operator==(const Region& a, const Region& b) {
  return std::equal(a.rects_.begin(), a.rects_.end(), b.rects_.begin(), b.rects_.end(),
                    [](const RECT& x, const RECT& y) { return EqualRect(&x, &y); });
}

}  // namespace gdi
