// A set of pixels as disjoint rectangles: the clip of a device context, region handles, and
// USER's update regions, visible areas and dirty areas.
#pragma once

#include <span>
#include <vector>

#include "types.h"

namespace gdi {

enum class RegionOperation { Intersect, Union, Xor, Subtract };

class Region {
 public:
  Region() = default;
  explicit Region(const RECT& rect);
  // The union of `rects`, which may overlap.
  static Region FromRects(std::span<const RECT> rects);

  bool IsEmpty() const { return rects_.empty(); }
  // Disjoint rectangles in bands from top to bottom, each band left to right; two regions with
  // the same pixels have the same rectangles.
  const std::vector<RECT>& Rects() const { return rects_; }
  RECT Bounds() const;
  bool Contains(int x, int y) const;
  bool Intersects(const RECT& rect) const;
  void Offset(int dx, int dy);
  void Clear() { rects_.clear(); }

  Region Combined(const Region& other, RegionOperation operation) const;
  Region Intersected(const Region& other) const { return Combined(other, RegionOperation::Intersect); }
  Region United(const Region& other) const { return Combined(other, RegionOperation::Union); }
  Region Subtracted(const Region& other) const { return Combined(other, RegionOperation::Subtract); }

  // In place, for areas built up step by step.
  void Combine(const Region& other, RegionOperation operation);
  void Combine(const RECT& rect, RegionOperation operation);
  void Add(const Region& other) { Combine(other, RegionOperation::Union); }
  void Subtract(const Region& other) { Combine(other, RegionOperation::Subtract); }
  void Intersect(const Region& other) { Combine(other, RegionOperation::Intersect); }
  void Add(const RECT& rect) { Combine(rect, RegionOperation::Union); }
  void Subtract(const RECT& rect) { Combine(rect, RegionOperation::Subtract); }
  void Intersect(const RECT& rect) { Combine(rect, RegionOperation::Intersect); }

  friend bool operator==(const Region& a, const Region& b);

 private:
  std::vector<RECT> rects_;
};

}  // namespace gdi
