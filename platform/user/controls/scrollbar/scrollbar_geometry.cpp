/*
 * Turns a bar's length and button length into the offsets of arrows, page areas and thumb, and
 * converts between positions and thumb offsets. The constructor fixes the sizes; the range is
 * passed to each call, so one object serves any position. Hit testing and painting both place the
 * thumb through ThumbOffset, which keeps them in step.
 */
#include "user/controls/scrollbar/scrollbar_geometry.h"

#include <algorithm>

namespace controls {

// Length 100 with buttons of 16 gives arrows of 16, a thumb of 16 and a travel of 52; length 40
// leaves 8 between the arrows, so the thumb length is 0.
ScrollBarGeometry::ScrollBarGeometry(int length, int buttonLength)
    : length_(std::max(0, length)),
      arrow_(std::min(std::max(0, buttonLength), length_ / 2)),
      thumb_(length_ - 2 * arrow_ >= buttonLength ? buttonLength : 0) {}

bool ScrollBarGeometry::HasThumb(const ScrollRange& range) const { return thumb_ > 0 && !range.Empty(); }

int ScrollBarGeometry::ThumbOffset(const ScrollRange& range) const {
  if (range.Empty()) return arrow_;
  const long span = static_cast<long>(range.maximum) - range.minimum;
  const long from = std::clamp(range.position, range.minimum, range.maximum) - range.minimum;
  // Rounds down: with a travel of 52 and range 0 to 100, position 50 gives 16 + 26 = 42.
  return arrow_ + static_cast<int>(from * Travel() / span);
}

int ScrollBarGeometry::PositionAt(const ScrollRange& range, int thumbOffset) const {
  if (range.Empty() || Travel() <= 0) return range.minimum;
  const long span = static_cast<long>(range.maximum) - range.minimum;
  const long moved = ClampThumbOffset(thumbOffset) - arrow_;
  // Adding half the travel rounds to the nearest position: offset 33 gives (17 * 100 + 26) / 52 =
  // 33.
  return range.minimum + static_cast<int>((moved * span + Travel() / 2) / Travel());
}

int ScrollBarGeometry::ClampThumbOffset(int thumbOffset) const {
  return std::clamp(thumbOffset, arrow_, arrow_ + std::max(0, Travel()));
}

ScrollPart ScrollBarGeometry::PartAt(const ScrollRange& range, int offset) const {
  if (offset < 0 || offset >= length_) return ScrollPart::None;
  if (offset < arrow_) return ScrollPart::LineUp;
  if (offset >= length_ - arrow_) return ScrollPart::LineDown;
  if (!HasThumb(range)) return ScrollPart::None;
  const int thumb = ThumbOffset(range);
  if (offset < thumb) return ScrollPart::PageUp;
  if (offset < thumb + thumb_) return ScrollPart::Thumb;
  return ScrollPart::PageDown;
}

}  // namespace controls
