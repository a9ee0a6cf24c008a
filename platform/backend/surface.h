// The pixels of one top-level window: what GDI draws on and what a host backend shows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "backend/pixel_memory.h"
#include "types.h"

namespace host {

// 0x00RRGGBB per pixel, rows top to bottom.
using Pixel = std::uint32_t;

// The largest side of a top-level window's surface, in pixels: a window far larger than any
// screen keeps a surface of a size memory can hold, and its drawing stops at that edge.
inline constexpr int kMaxSurfaceSide = 4096;

constexpr Pixel PixelFromColor(COLORREF color) {
  return (static_cast<Pixel>(GetRValue(color)) << 16) | (static_cast<Pixel>(GetGValue(color)) << 8) |
         GetBValue(color);
}

class Surface;

// Who owns memory a surface draws in instead of its own: a backend whose host window shows its
// pixels straight from there, so that they are held once.
class PixelLender {
 public:
  // `surface` draws in memory of its own again (it was resized or is being destroyed).
  virtual void Returned(const Surface& surface) = 0;

 protected:
  ~PixelLender() = default;
};

// Its pixels are its own, or lent by a PixelLender until the lender takes them back or the
// surface no longer fits them (a resize, its end), when it tells the lender. A copy always
// owns its pixels.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Pixel fill = 0xFFFFFF);
  Surface(const Surface& other);
  Surface& operator=(const Surface& other);
  // A moved surface's own pixels move with it; lent ones are copied.
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;
  ~Surface();

  // The size; changed only by Resize.
  int width = 0;
  int height = 0;

  // Keeps the pixels that still fit; new ones are `fill`. A new size ends a loan.
  void Resize(int newWidth, int newHeight, Pixel fill = 0xFFFFFF);
  // A new size whose pixels are left untouched, so that they cost nothing yet: for a window off
  // the screen, which draws nothing there. They stand for `fill`, which Settle gives them
  // unless a lender's memory has replaced them by then. A new size ends a loan.
  void ResizeUnsettled(int newWidth, int newHeight, Pixel fill);
  // Untouched pixels become the fill they stand for; as their window shows.
  void Settle();
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Pixel& At(int x, int y) { return data_[static_cast<std::size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return data_[static_cast<std::size_t>(y) * width + x]; }
  // Row `y`, from its left.
  Pixel* Row(int y) { return data_ + static_cast<std::size_t>(y) * width; }
  const Pixel* Row(int y) const { return data_ + static_cast<std::size_t>(y) * width; }
  // Every pixel, row after row.
  std::span<Pixel> Pixels() { return {data_, Count()}; }
  std::span<const Pixel> Pixels() const { return {data_, Count()}; }
  // Gives each pixel of `destination` (disjoint rectangles) the pixel (dx, dy) back from it,
  // as it was before any moved; pixels whose source is off the surface keep theirs.
  void MovePixels(std::span<const RECT> destination, int dx, int dy);

  // Draws in `memory` from now on: width x height pixels, rows without a gap, which `lender`
  // owns and which already hold what the surface shows; its own pixels are freed.
  void Borrow(Pixel* memory, PixelLender& lender);
  // The lender's side, before it frees what it lent: ends the loan, the pixels copied into
  // memory of the surface's own, or, with `keepPixels` false (a window that goes from the
  // screen, which is drawn whole as it shows again), that memory left black and untouched.
  // The lender is not told.
  void GiveBack(bool keepPixels = true);
  bool Borrowed() const { return lender_ != nullptr; }

 private:
  std::size_t Count() const { return static_cast<std::size_t>(width) * height; }
  // Owns `pixels` (as many as the size says) from now on, a loan ended.
  void Own(PixelMemory pixels);
  // Ends a loan from this side: the lender hears of it once the surface no longer counts it.
  void EndLoan();

  PixelMemory own_;
  Pixel* data_ = nullptr;  // own_'s, or the lender's
  PixelLender* lender_ = nullptr;
  std::optional<Pixel> unsettledFill_;
};

}  // namespace host
