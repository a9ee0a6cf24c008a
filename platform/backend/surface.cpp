/*
 * Holds a window's pixels in one block of memory, either the surface's own or a lender's, and
 * reaches them through data_ in both cases. A new size, a copy or a move installs a block through
 * Own, which ends a loan and drops a pending fill, while Borrow and GiveBack switch between the
 * two kinds of memory. ResizeUnsettled only notes its fill, and Settle writes it later.
 */
#include "backend/surface.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "rect.h"

namespace host {

namespace {

PixelMemory CopyOf(std::span<const Pixel> pixels) {
  PixelMemory copy(pixels.size());
  std::copy(pixels.begin(), pixels.end(), copy.Data());
  return copy;
}

}  // namespace

Surface::Surface(int width, int height, Pixel fill) { Resize(width, height, fill); }

Surface::Surface(const Surface& other) : width(other.width), height(other.height) {
  Own(CopyOf(other.Pixels()));
  // Set after Own, which clears it; the copied pixels may still be waiting for their fill.
  unsettledFill_ = other.unsettledFill_;
}

Surface& Surface::operator=(const Surface& other) {
  if (this == &other) return *this;
  // Copied before anything changes, so that if this throws the surface is as it was.
  PixelMemory copy = CopyOf(other.Pixels());
  width = other.width;
  height = other.height;
  Own(std::move(copy));
  unsettledFill_ = other.unsettledFill_;
  return *this;
}

// The default member values make this an empty surface without a lender, which the assignment can
// then replace.
Surface::Surface(Surface&& other) noexcept { *this = std::move(other); }

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this == &other) return *this;
  // Lent memory is not the surface's to hand over: the pixels are copied and `other` keeps its
  // loan.
  if (other.Borrowed()) return *this = static_cast<const Surface&>(other);
  width = std::exchange(other.width, 0);
  height = std::exchange(other.height, 0);
  Own(std::move(other.own_));
  unsettledFill_ = std::exchange(other.unsettledFill_, std::nullopt);
  other.data_ = nullptr;
  return *this;
}

Surface::~Surface() { EndLoan(); }

void Surface::EndLoan() {
  // lender_ is cleared before the call, so Borrowed() is already false inside Returned and a
  // further EndLoan does nothing.
  if (PixelLender* lender = std::exchange(lender_, nullptr)) lender->Returned(*this);
}

// The lender is told while data_ still points at its memory, but width and height may already be
// the new ones, as Resize sets them first.
void Surface::Own(PixelMemory pixels) {
  EndLoan();
  unsettledFill_.reset();
  own_ = std::move(pixels);
  data_ = own_.Data();
}

void Surface::Resize(int newWidth, int newHeight, Pixel fill) {
  newWidth = std::max(newWidth, 0);
  newHeight = std::max(newHeight, 0);
  // Windows are placed again and again at the size they have; their pixels stay where they are.
  if (newWidth == width && newHeight == height) return;
  PixelMemory resized(static_cast<std::size_t>(newWidth) * newHeight);
  std::fill_n(resized.Data(), static_cast<std::size_t>(newWidth) * newHeight, fill);
  // Rows are copied singly because their length changes: from 4x3 to 6x2, two rows of 4 pixels are
  // kept and the other 4 pixels stay `fill`. Row steps by the old width, so width must not change
  // before this loop ends.
  for (int y = 0; y < std::min(height, newHeight); ++y) {
    std::copy_n(Row(y), std::min(width, newWidth), resized.Data() + static_cast<std::ptrdiff_t>(y) * newWidth);
  }
  width = newWidth;
  height = newHeight;
  Own(std::move(resized));
}

void Surface::ResizeUnsettled(int newWidth, int newHeight, Pixel fill) {
  newWidth = std::max(newWidth, 0);
  newHeight = std::max(newHeight, 0);
  if (newWidth == width && newHeight == height) return;
  width = newWidth;
  height = newHeight;
  // Count() reads the new size, and Own clears the pending fill, so this stands between the two
  // assignments.
  Own(PixelMemory(Count()));
  unsettledFill_ = fill;
}

void Surface::Settle() {
  // Taking the fill out makes a second call do nothing.
  if (const std::optional<Pixel> fill = std::exchange(unsettledFill_, std::nullopt)) {
    std::fill_n(data_, Count(), *fill);
  }
}

void Surface::Borrow(Pixel* memory, PixelLender& lender) {
  EndLoan();
  // A fill left pending would let a later Settle paint over the lender's pixels.
  unsettledFill_.reset();
  own_ = PixelMemory();
  data_ = memory;
  lender_ = &lender;
}

void Surface::GiveBack(bool keepPixels) {
  if (lender_ == nullptr) return;
  lender_ = nullptr;
  // CopyOf reads through data_, which must point at the lent memory until the copy is made.
  own_ = keepPixels ? CopyOf(Pixels()) : PixelMemory(Count());
  data_ = own_.Data();
}

void Surface::MovePixels(std::span<const RECT> destination, int dx, int dy) {
  if (destination.empty()) return;
  RECT bounds = destination.front();
  for (const RECT& part : destination) UnionRect(&bounds, &bounds, &part);
  const RECT surface{0, 0, width, height};
  // Clipping the source drops pixels that would come from outside: with width 10 and dx 3, bounds
  // 0 to 10 give source columns 0 to 7 and reach 3 to 10, so columns 0 to 2 keep their pixels.
  const RECT source = rects::Intersection(rects::Offset(bounds, -dx, -dy), surface);
  if (rects::IsEmpty(source)) return;
  // Rows are visited away from the direction of the move, so a row is read before anything is
  // written over it and each part moves straight from its source row. A move along the row
  // reads the row it writes: its sources are taken first, since one part may cover another's.
  const RECT reach = rects::Intersection(rects::Offset(source, dx, dy), surface);
  const int rowLength = source.right - source.left;
  std::vector<Pixel> alongRow(dy == 0 ? static_cast<std::size_t>(rowLength) : 0);
  const int first = dy > 0 ? reach.bottom - 1 : reach.top;
  const int step = dy > 0 ? -1 : 1;
  for (int y = first; y >= reach.top && y < reach.bottom; y += step) {
    const Pixel* from = &At(source.left, y - dy);
    if (dy == 0) {
      std::copy_n(from, rowLength, alongRow.begin());
      from = alongRow.data();
    }
    for (const RECT& part : destination) {
      if (y < part.top || y >= part.bottom) continue;
      const int left = std::max(part.left, reach.left);
      const int right = std::min(part.right, reach.right);
      if (left >= right) continue;
      // `from` stands at column source.left, so with left 5, dx 3 and source.left 0 the copy
      // starts at column 2.
      std::copy_n(from + (left - dx - source.left), right - left, &At(left, y));
    }
  }
}

}  // namespace host
