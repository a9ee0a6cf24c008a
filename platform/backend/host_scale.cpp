#include "backend/host_scale.h"

#include <cstring>

namespace host {

void EnlargeRow(const Pixel* row, int factor, int left, int right, Pixel* out) {
  if (factor == 1) {
    std::copy(row + left, row + right, out);
    return;
  }
  const Pixel* from = row + left / factor;
  // The first block may be cut by `left`, the last by `right`; the others are whole.
  for (int x = left; x < right; ++from) {
    const int blockEnd = std::min((x / factor + 1) * factor, right);
    out = std::fill_n(out, blockEnd - x, *from);
    x = blockEnd;
  }
}

Surface Enlarged(const Surface& source, int factor) {
  Surface target;
  target.width = source.width * factor;
  target.height = source.height * factor;
  target.pixels.resize(static_cast<std::size_t>(target.width) * target.height);
  for (int y = 0; y < source.height; ++y) {
    Pixel* first = &target.At(0, y * factor);
    EnlargeRow(&source.pixels[static_cast<std::size_t>(y) * source.width], factor, 0, target.width, first);
    // The other rows of the block are the same row again.
    for (int copy = 1; copy < factor; ++copy) std::memcpy(first + copy * target.width, first, target.width * sizeof(Pixel));
  }
  return target;
}

}  // namespace host
