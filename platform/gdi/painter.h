// The device-independent painter: draws on a Surface inside a clip region, with an origin that
// maps the caller's coordinates to surface pixels and a stack to save and restore both. It knows
// nothing of windows, device contexts or GDI objects.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "gdi/pixels.h"
#include "gdi/raster_op.h"
#include "gdi/region.h"

namespace gdi {

using Pattern = std::array<Pixel, 64>;  // 8 x 8, row by row

// What a fill puts down: a colour or a pattern, mixed with the destination by a ternary table
// in which the colour or pattern plays the part of the pattern.
struct Ink {
  Pixel color = 0;
  const Pattern* pattern = nullptr;
  std::uint64_t patternHoles = 0;  // pattern cells left untouched (hatches on a transparent background)
  POINT patternOrigin{};           // surface pixel where pattern cell (0, 0) lies
  std::uint8_t rop = 0xF0;

  Pixel PatternAt(int x, int y) const { return (*pattern)[Cell(x, y)]; }
  bool IsHole(int x, int y) const { return (patternHoles >> Cell(x, y)) & 1; }

 private:
  int Cell(int x, int y) const { return ((y - patternOrigin.y) & 7) * 8 + ((x - patternOrigin.x) & 7); }
};

// One horizontal run of set pixels of a mask, relative to the mask's origin.
struct MaskRun {
  std::int16_t y;
  std::int16_t x;
  std::int16_t length;
};

// How a line is drawn: its ink, its width, and for styled lines the lengths of its dashes and
// gaps in turn (empty: solid), with the gaps drawn in `gapInk` if there is one.
struct LineStyle {
  Ink ink;
  int width = 1;
  std::span<const int> dashes;
  std::optional<Ink> gapInk;
};

class Painter {
 public:
  // Starts over on `surface` (null: draws nothing), clipped to `clip` (surface pixels).
  void Target(Surface* surface, Region clip, POINT origin);
  Surface* Target() const { return surface_; }

  POINT Origin() const { return state_.origin; }
  const Region& Clip() const { return state_.clip; }
  void IntersectClip(const RECT& rect);
  void Save();
  void Restore();

  RECT ToSurface(const RECT& rect) const;

  void FillRect(const RECT& rect, const Ink& ink);
  void FillRegion(const Region& region, const Ink& ink);  // region in the caller's coordinates
  void PutPixel(int x, int y, const Ink& ink);
  std::optional<Pixel> GetPixel(int x, int y) const;
  // Draws from `from` up to, but not including, `to`. `phase` carries the dash position from one
  // line of a polyline to the next.
  void DrawLine(POINT from, POINT to, const LineStyle& style, int& phase);
  // Sets the pixels of `runs` placed at (x, y) to `color`.
  void DrawMask(int x, int y, std::span<const MaskRun> runs, RECT bounds, Pixel color);

  // Whether drawing in the rows from `top` to `bottom` (the caller's coordinates) may change a
  // pixel: false when they pass above or below the clip's bounds.
  bool MayDrawInRows(int top, int bottom) const {
    return surface_ && top + state_.origin.y < state_.clipBounds.bottom &&
           bottom + state_.origin.y > state_.clipBounds.top;
  }

  // Calls `paint(RECT)` for each part of `surfaceRect` that is inside the clip and the surface.
  // Most of what a paint draws misses a small update region: it is turned away by the clip's
  // bounds, and the clip's bands are walked only down to the rectangle's bottom.
  template <class Paint>
  void ForEachVisiblePart(const RECT& surfaceRect, Paint&& paint) const {
    if (!surface_) return;
    const RECT& bounds = state_.clipBounds;
    if (surfaceRect.left >= bounds.right || surfaceRect.right <= bounds.left || surfaceRect.top >= bounds.bottom ||
        surfaceRect.bottom <= bounds.top)
      return;
    for (const RECT& clip : state_.clip.Rects()) {
      if (clip.top >= surfaceRect.bottom) break;
      const RECT part{std::max({clip.left, surfaceRect.left, 0}), std::max({clip.top, surfaceRect.top, 0}),
                      std::min({clip.right, surfaceRect.right, surface_->width}),
                      std::min({clip.bottom, surfaceRect.bottom, surface_->height})};
      if (part.left < part.right && part.top < part.bottom) paint(part);
    }
  }

 private:
  struct State {
    State() = default;
    State(Region clipRegion, POINT clipOrigin)
        : clip(std::move(clipRegion)), clipBounds(clip.Bounds()), origin(clipOrigin) {}

    Region clip;
    RECT clipBounds{};  // of `clip`, kept with it
    POINT origin{};
  };
  Surface* surface_ = nullptr;
  State state_;
  std::vector<State> saved_;
};

}  // namespace gdi
