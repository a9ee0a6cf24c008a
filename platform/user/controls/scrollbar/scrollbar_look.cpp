/*
 * Paints a scroll bar from a ScrollBarLook, measuring the window's client area anew on each call.
 * PaintScrollBar lays the track first, then the arrow buttons over its ends, then an inverted page
 * area and last the thumb, so each later part covers the edge lines of the earlier ones. Vertical
 * and horizontal bars share this path, because StretchRect turns offsets along the bar into
 * rectangles.
 */
#include "user/controls/scrollbar/scrollbar_look.h"

#include "gdi/gdi.h"
#include "user/controls/control_drawing.h"
#include "user/controls/control_support.h"
#include "user/user.h"

namespace controls {

RECT StretchRect(const RECT& client, bool vertical, int start, int end) {
  if (vertical) return RECT{client.left, client.top + start, client.right, client.top + end};
  return RECT{client.left + start, client.top, client.left + end, client.bottom};
}

namespace {

int LengthOf(const RECT& client, bool vertical) {
  return vertical ? client.bottom - client.top : client.right - client.left;
}

int ThicknessOf(const RECT& client, bool vertical) {
  return vertical ? client.right - client.left : client.bottom - client.top;
}

// A framed button; the frames of neighbouring parts overlap so that one line parts them.
void PaintBox(HDC dc, RECT rect, bool pressed) {
  FrameSolid(dc, rect, GetSysColor(COLOR_WINDOWFRAME));
  InflateRect(&rect, -1, -1);
  if (!IsRectEmpty(&rect)) DrawButtonFace(dc, rect, pressed);
}

void PaintArrowButton(HDC dc, RECT rect, ArrowDirection direction, bool pressed, bool enabled) {
  PaintBox(dc, rect, pressed);
  InflateRect(&rect, -1, -1);
  // A pressed button's arrow moves one pixel right and down along with its face.
  if (pressed) OffsetRect(&rect, 1, 1);
  DrawArrow(dc, rect, direction, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

}  // namespace

void PaintScrollBar(HWND window, HDC dc, const ScrollBarLook& look) {
  RECT client;
  GetClientRect(window, &client);
  const int length = LengthOf(client, look.vertical);
  // The bar's thickness serves as the wanted button length, which makes the arrow buttons square
  // unless the bar is too short.
  const ScrollBarGeometry geometry(length, ThicknessOf(client, look.vertical));
  const int arrow = geometry.ArrowLength();
  const bool active = look.enabled && !look.range.Empty();

  // The track reaches one pixel into each arrow button, so its end lines fall on the buttons'
  // frames instead of doubling them.
  RECT track = StretchRect(client, look.vertical, arrow - 1, length - arrow + 1);
  FillRect(dc, &track, ControlColor(window, dc, CTLCOLOR_SCROLLBAR));
  FrameSolid(dc, track, GetSysColor(COLOR_WINDOWFRAME));

  PaintArrowButton(dc, StretchRect(client, look.vertical, 0, arrow),
                   look.vertical ? ArrowDirection::Up : ArrowDirection::Left,
                   look.pressed == ScrollPart::LineUp, active);
  PaintArrowButton(dc, StretchRect(client, look.vertical, length - arrow, length),
                   look.vertical ? ArrowDirection::Down : ArrowDirection::Right,
                   look.pressed == ScrollPart::LineDown, active);
  // A disabled bar or an empty range shows only the track and greyed arrows.
  if (!active || !geometry.HasThumb(look.range)) return;

  // A dragged thumb is drawn where the mouse holds it, which may differ from the offset of the
  // range's position.
  const int thumb = look.thumbOffset >= 0 ? look.thumbOffset : geometry.ThumbOffset(look.range);
  // A page area held down shows inverted, as long as the mouse stays on it.
  if (look.pressed == ScrollPart::PageUp || look.pressed == ScrollPart::PageDown) {
    RECT page = look.pressed == ScrollPart::PageUp
                    ? StretchRect(client, look.vertical, arrow, thumb)
                    : StretchRect(client, look.vertical, thumb + geometry.ThumbLength(), length - arrow);
    // Shrinks the area across the bar only, so the track's side lines are not inverted.
    InflateRect(&page, look.vertical ? -1 : 0, look.vertical ? 0 : -1);
    InvertRect(dc, &page);
  }
  // One pixel is added at either end for the frame, so a thumb at its first offset shares its line
  // with the arrow button.
  PaintBox(dc, StretchRect(client, look.vertical, thumb - 1, thumb + geometry.ThumbLength() + 1), false);
}

}  // namespace controls
