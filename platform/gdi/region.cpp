#include "gdi/region.h"

#include <algorithm>

namespace gdi {
namespace {

struct Span {
  int left;
  int right;
  friend bool operator==(const Span&, const Span&) = default;
};

// The merged x spans of the rectangles that cover the whole band [top, bottom).
std::vector<Span> SpansInBand(const std::vector<RECT>& rects, int top, int bottom) {
  std::vector<Span> spans;
  for (const RECT& rect : rects) {
    if (rect.top <= top && rect.bottom >= bottom) spans.push_back({rect.left, rect.right});
  }
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
  std::vector<Span> merged;
  for (const Span& span : spans) {
    if (!merged.empty() && span.left <= merged.back().right) {
      merged.back().right = std::max(merged.back().right, span.right);
    } else {
      merged.push_back(span);
    }
  }
  return merged;
}

bool Inside(const std::vector<Span>& spans, int x) {
  return std::any_of(spans.begin(), spans.end(), [x](const Span& s) { return x >= s.left && x < s.right; });
}

bool Keep(bool inA, bool inB, RegionOperation operation) {
  switch (operation) {
    case RegionOperation::Intersect: return inA && inB;
    case RegionOperation::Union: return inA || inB;
    case RegionOperation::Xor: return inA != inB;
    case RegionOperation::Subtract: return inA && !inB;
  }
  return false;
}

std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, RegionOperation operation) {
  std::vector<int> edges;
  for (const auto* spans : {&a, &b}) {
    for (const Span& s : *spans) {
      edges.push_back(s.left);
      edges.push_back(s.right);
    }
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<Span> result;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    if (!Keep(Inside(a, edges[i]), Inside(b, edges[i]), operation)) continue;
    if (!result.empty() && result.back().right == edges[i]) {
      result.back().right = edges[i + 1];
    } else {
      result.push_back({edges[i], edges[i + 1]});
    }
  }
  return result;
}

// Sweeps the bands between all horizontal edges of both sets, so each output band is combined
// from whole input rectangles; equal neighbouring bands are joined, which keeps the form canonical.
std::vector<RECT> Sweep(const std::vector<RECT>& a, const std::vector<RECT>& b, RegionOperation operation) {
  std::vector<int> edges;
  for (const auto* rects : {&a, &b}) {
    for (const RECT& r : *rects) {
      edges.push_back(r.top);
      edges.push_back(r.bottom);
    }
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  std::vector<RECT> result;
  std::vector<Span> previousSpans;
  std::size_t previousBandStart = 0;
  int previousBottom = 0;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i];
    const int bottom = edges[i + 1];
    std::vector<Span> spans = CombineSpans(SpansInBand(a, top, bottom), SpansInBand(b, top, bottom), operation);
    if (spans.empty()) continue;
    if (!result.empty() && previousBottom == top && spans == previousSpans) {
      for (std::size_t k = previousBandStart; k < result.size(); ++k) result[k].bottom = bottom;
    } else {
      previousBandStart = result.size();
      for (const Span& s : spans) result.push_back(RECT{s.left, top, s.right, bottom});
      previousSpans = std::move(spans);
    }
    previousBottom = bottom;
  }
  return result;
}

bool HasArea(const RECT& rect) { return rect.left < rect.right && rect.top < rect.bottom; }

}  // namespace

Region::Region(const RECT& rect) {
  if (HasArea(rect)) rects_.push_back(rect);
}

Region Region::FromRects(std::span<const RECT> rects) {
  std::vector<RECT> withArea;
  std::copy_if(rects.begin(), rects.end(), std::back_inserter(withArea), HasArea);
  Region region;
  region.rects_ = Sweep(withArea, {}, RegionOperation::Union);
  return region;
}

RECT Region::Bounds() const {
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

bool Region::Contains(int x, int y) const {
  return std::any_of(rects_.begin(), rects_.end(),
                     [&](const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

bool Region::Intersects(const RECT& rect) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const RECT& r) {
    return std::max(r.left, rect.left) < std::min(r.right, rect.right) &&
           std::max(r.top, rect.top) < std::min(r.bottom, rect.bottom);
  });
}

void Region::Offset(int dx, int dy) {
  for (RECT& r : rects_) r = RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

Region Region::Combined(const Region& other, RegionOperation operation) const {
  Region region;
  region.rects_ = Sweep(rects_, other.rects_, operation);
  return region;
}

bool operator==(const Region& a, const Region& b) {
  return std::equal(a.rects_.begin(), a.rects_.end(), b.rects_.begin(), b.rects_.end(), [](const RECT& x, const RECT& y) {
    return x.left == y.left && x.top == y.top && x.right == y.right && x.bottom == y.bottom;
  });
}

}  // namespace gdi
