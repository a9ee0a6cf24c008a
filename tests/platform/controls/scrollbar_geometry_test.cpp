/*
 * Checks the arithmetic that turns a scroll position into a pixel offset along a bar, and an
 * offset back into a position or a part of the bar. No window is needed: each test passes a
 * ScrollRange of minimum, maximum and position to a ScrollBarGeometry built from a length and a
 * button size. Most of them share one constant bar and differ only in the range.
 */
#include "user/controls/scrollbar/scrollbar_geometry.h"

#include <gtest/gtest.h>

namespace controls {
namespace {

// A bar 100 long with 16-pixel buttons: arrows at 0..15 and 84..99, the thumb travels 52.
const ScrollBarGeometry kBar(100, 16);

TEST(ScrollBarGeometry, ThumbOffsetAndPositionAreInverse) {
  // The offset is 16 + 52 * (position - minimum) / (maximum - minimum). Position 13 in 0..52 gives
  // 29, and 0 in -5..5 is halfway, at 42.
  const struct {
    int minimum, maximum, position, offset;
  } cases[] = {
      {0, 10, 0, 16}, {0, 10, 10, 68}, {0, 10, 5, 42}, {-5, 5, 0, 42}, {0, 52, 13, 29},
  };
  for (const auto& c : cases) {
    const ScrollRange range{c.minimum, c.maximum, c.position};
    EXPECT_EQ(kBar.ThumbOffset(range), c.offset) << c.position;
    EXPECT_EQ(kBar.PositionAt(range, c.offset), c.position) << c.offset;
  }
}

TEST(ScrollBarGeometry, PositionFromAThumbBeyondTheTrackIsClamped) {
  const ScrollRange range{0, 10, 0};
  EXPECT_EQ(kBar.PositionAt(range, -40), 0);
  EXPECT_EQ(kBar.PositionAt(range, 500), 10);
  EXPECT_EQ(kBar.PositionAt(range, 43), 5);  // rounds to the nearest position
}

TEST(ScrollBarGeometry, PartsAlongTheBar) {
  // Each part includes its first pixel and ends before the next part's: the thumb starts at 42, is
  // 16 long, and 58 already pages down.
  const ScrollRange range{0, 10, 5};  // thumb at 42..57
  const struct {
    int offset;
    ScrollPart part;
  } cases[] = {
      {-1, ScrollPart::None},     {0, ScrollPart::LineUp},    {15, ScrollPart::LineUp},
      {16, ScrollPart::PageUp},   {41, ScrollPart::PageUp},   {42, ScrollPart::Thumb},
      {57, ScrollPart::Thumb},    {58, ScrollPart::PageDown}, {83, ScrollPart::PageDown},
      {84, ScrollPart::LineDown}, {99, ScrollPart::LineDown}, {100, ScrollPart::None},
  };
  for (const auto& c : cases) EXPECT_EQ(kBar.PartAt(range, c.offset), c.part) << c.offset;
}

TEST(ScrollBarGeometry, AnEmptyRangeHasNoThumbAndNoPageAreas) {
  // With minimum equal to maximum there is nowhere to travel, yet the arrows are still recognised.
  const ScrollRange empty{3, 3, 3};
  EXPECT_FALSE(kBar.HasThumb(empty));
  EXPECT_EQ(kBar.PartAt(empty, 50), ScrollPart::None);
  EXPECT_EQ(kBar.PartAt(empty, 5), ScrollPart::LineUp);
}

TEST(ScrollBarGeometry, ShortBarsShareTheirLengthBetweenTheArrows) {
  // Two 16-pixel arrows need 32, so a bar of 20 gives each arrow 10 and leaves no room for a
  // thumb.
  const ScrollBarGeometry shortBar(20, 16);
  const ScrollRange range{0, 10, 0};
  EXPECT_EQ(shortBar.ArrowLength(), 10);
  EXPECT_FALSE(shortBar.HasThumb(range));
  EXPECT_EQ(shortBar.PartAt(range, 9), ScrollPart::LineUp);
  EXPECT_EQ(shortBar.PartAt(range, 10), ScrollPart::LineDown);
}

}  // namespace
}  // namespace controls
