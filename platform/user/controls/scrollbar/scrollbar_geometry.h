// Where the parts of a scroll bar lie along it, and which position a thumb offset stands for.
// Offsets run along the bar from its top (vertical) or left (horizontal) end, in pixels.
#pragma once

namespace controls {

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollRange {
  int minimum = 0;
  int maximum = 0;
  int position = 0;
  bool Empty() const { return maximum <= minimum; }
};

class ScrollBarGeometry {
 public:
  // `length` along the bar; `buttonLength` the wanted length of each arrow button and of the
  // thumb. Arrow buttons share a bar too short for both; the thumb shows only when it fits.
  ScrollBarGeometry(int length, int buttonLength);

  int ArrowLength() const { return arrow_; }
  bool HasThumb(const ScrollRange& range) const;
  int ThumbLength() const { return thumb_; }
  // The offset of the thumb's leading edge for the range's position.
  int ThumbOffset(const ScrollRange& range) const;
  // The position whose thumb lies nearest to a leading edge at `thumbOffset`.
  int PositionAt(const ScrollRange& range, int thumbOffset) const;
  // The nearest offset that a thumb edge can take.
  int ClampThumbOffset(int thumbOffset) const;
  ScrollPart PartAt(const ScrollRange& range, int offset) const;

 private:
  int Travel() const { return length_ - 2 * arrow_ - thumb_; }

  int length_;
  int arrow_;
  int thumb_;
};

}  // namespace controls
