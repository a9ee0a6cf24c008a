/*
 * Copies a rectangle of pixels row by row, after clipping it once against both surfaces.
 */
#include "backend/blit.h"

#include <algorithm>

namespace host {

void Blit(host::Surface& target, int x, int y, const host::Surface& source, const RECT& area) {
  int left = std::max(area.left, 0);
  int top = std::max(area.top, 0);
  int right = std::min(area.right, source.width);
  int bottom = std::min(area.bottom, source.height);
  // Clip against the target too, in source coordinates.
  const int dx = x - area.left;
  const int dy = y - area.top;
  // With x = -10 and area.left = 0, dx is -10, so left becomes 10 and ten source columns are
  // skipped.
  left = std::max(left, -dx);
  top = std::max(top, -dy);
  right = std::min(right, target.width - dx);
  bottom = std::min(bottom, target.height - dy);
  // Without this return, Row and At could be asked for pixels outside their surfaces.
  if (left >= right || top >= bottom) return;
  for (int row = top; row < bottom; ++row) {
    std::copy_n(source.Row(row) + left, right - left, &target.At(left + dx, row + dy));
  }
}

void Blit(host::Surface& target, int x, int y, const host::Surface& source) {
  Blit(target, x, y, source, RECT{0, 0, source.width, source.height});
}

}  // namespace host
