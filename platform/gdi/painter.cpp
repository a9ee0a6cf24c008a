/*
 * Turns fills, single pixels and run masks given in the caller's coordinates into writes on
 * surface pixels. A drawing call adds the origin once and hands the result to ForEachVisiblePart,
 * whose parts already lie inside both clip and surface, so the inner loops write without bounds
 * checks of their own. Clip, clip bounds and origin travel together in one State, which Save and
 * Restore copy to and take from a stack.
 */
#include "gdi/painter.h"

#include <algorithm>

namespace gdi {

void Painter::Target(Surface* surface, Region clip, POINT origin) {
  surface_ = surface;
  state_ = State{std::move(clip), origin};
  // States saved for the previous surface go too, so a later Restore cannot bring back its clip or
  // origin.
  saved_.clear();
}

void Painter::IntersectClip(const RECT& rect) {
  // A whole new State is built because its constructor recomputes clipBounds; assigning the clip
  // alone would leave ForEachVisiblePart rejecting by old bounds.
  state_ = State{state_.clip.Intersected(Region(ToSurface(rect))), state_.origin};
}

void Painter::Save() { saved_.push_back(state_); }

void Painter::Restore() {
  if (saved_.empty()) return;
  state_ = std::move(saved_.back());
  saved_.pop_back();
}

RECT Painter::ToSurface(const RECT& rect) const {
  return RECT{rect.left + state_.origin.x, rect.top + state_.origin.y, rect.right + state_.origin.x,
              rect.bottom + state_.origin.y};
}

void Painter::FillRect(const RECT& rect, const Ink& ink) {
  ForEachVisiblePart(ToSurface(rect), [&](const RECT& part) {
    const int width = part.right - part.left;
    for (int y = part.top; y < part.bottom; ++y) {
      Pixel* row = &surface_->At(part.left, y);
      // 0xF0 copies the ink and ignores the destination, so a solid row needs no reading back.
      if (!ink.pattern && ink.rop == 0xF0) {
        std::fill_n(row, width, ink.color);
        continue;
      }
      for (int i = 0; i < width; ++i) {
        const int x = part.left + i;
        if (!ink.pattern) {
          row[i] = ApplyTernary(ink.rop, ink.color, 0, row[i]);
        } else if (!ink.IsHole(x, y)) {
          row[i] = ApplyTernary(ink.rop, ink.PatternAt(x, y), 0, row[i]);
        }
      }
    }
  });
}

void Painter::FillRegion(const Region& region, const Ink& ink) {
  for (const RECT& rect : region.Rects()) FillRect(rect, ink);
}

void Painter::PutPixel(int x, int y, const Ink& ink) { FillRect(RECT{x, y, x + 1, y + 1}, ink); }

std::optional<Pixel> Painter::GetPixel(int x, int y) const {
  std::optional<Pixel> pixel;
  const int sx = x + state_.origin.x;
  const int sy = y + state_.origin.y;
  ForEachVisiblePart(RECT{sx, sy, sx + 1, sy + 1}, [&](const RECT&) { pixel = surface_->At(sx, sy); });
  return pixel;
}

void Painter::DrawMask(int x, int y, std::span<const MaskRun> runs, RECT bounds, Pixel color) {
  const int ox = x + state_.origin.x;
  const int oy = y + state_.origin.y;
  bounds = RECT{bounds.left + ox, bounds.top + oy, bounds.right + ox, bounds.bottom + oy};
  ForEachVisiblePart(bounds, [&](const RECT& part) {
    for (const MaskRun& run : runs) {
      const int ry = oy + run.y;
      if (ry < part.top || ry >= part.bottom) continue;
      // A run from 10 of length 5 in a part spanning 12 to 20 becomes left 12, right 15: three
      // pixels.
      const int left = std::max(ox + run.x, static_cast<int>(part.left));
      const int right = std::min(ox + run.x + run.length, static_cast<int>(part.right));
      if (left < right) std::fill_n(&surface_->At(left, ry), right - left, color);
    }
  });
}

}  // namespace gdi
