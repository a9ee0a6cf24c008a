#include "backend/host_scale.h"

#include <algorithm>
#include <cstring>

namespace host {

namespace {

// `count` whole blocks of `factor` pixels, one for each pixel from `from`. A factor known when
// compiling lets the compiler unroll the block and vectorise the row.
template <int kFactor>
Pixel* WholeBlocks(const Pixel* from, int count, Pixel* out) {
  for (int i = 0; i < count; ++i) out = std::fill_n(out, kFactor, from[i]);
  return out;
}

Pixel* WholeBlocks(const Pixel* from, int count, int factor, Pixel* out) {
  switch (factor) {
    case 2: return WholeBlocks<2>(from, count, out);
    case 3: return WholeBlocks<3>(from, count, out);
    default:
      for (int i = 0; i < count; ++i) out = std::fill_n(out, factor, from[i]);
      return out;
  }
}

}  // namespace

void EnlargeRow(const Pixel* row, int factor, int left, int right, Pixel* out) {
  if (factor == 1) {
    std::copy(row + left, row + right, out);
    return;
  }
  const Pixel* from = row + left / factor;
  int x = left;
  // The first block may be cut by `left`, the last by `right`; the others are whole.
  if (const int into = left % factor; into != 0 && x < right) {
    const int cut = std::min(factor - into, right - x);
    out = std::fill_n(out, cut, *from++);
    x += cut;
  }
  const int whole = (right - x) / factor;
  out = WholeBlocks(from, whole, factor, out);
  from += whole;
  x += whole * factor;
  if (x < right) std::fill_n(out, right - x, *from);
}

Surface Enlarged(const Surface& source, int factor) {
  Surface target(source.width * factor, source.height * factor);
  for (int y = 0; y < source.height; ++y) {
    Pixel* first = &target.At(0, y * factor);
    EnlargeRow(source.Row(y), factor, 0, target.width, first);
    // The other rows of the block are the same row again.
    for (int copy = 1; copy < factor; ++copy) std::memcpy(first + copy * target.width, first, target.width * sizeof(Pixel));
  }
  return target;
}

}  // namespace host
