// The platform's own border, frame and caption, for backends that do not draw frames.
#include "gdi/gdi.h"
#include "user/nonclient.h"
#include "user/system_colors.h"

namespace user {
namespace {

void FillBox(HDC dc, const RECT& rect, int colorIndex) { FillRect(dc, &rect, SystemColorBrush(colorIndex)); }

// Outline of `rect`, one pixel wide, inside it.
void Outline(HDC dc, const RECT& rect, int colorIndex) { FrameRect(dc, &rect, SystemColorBrush(colorIndex)); }

// Works in window coordinates, with 0,0 at the window's outer corner, and draws from the outside
// in, one pixel ring at a time. A border of 4 gives a frame line at inset 0, fill rings at 1 and
// 2, and a second frame line at 3; a border of 2 gives just the two lines.
void PaintBorderAndFrame(HDC dc, const Window& window, const FrameLayout& layout) {
  const RECT whole{0, 0, window.Width(), window.Height()};
  if (layout.border == 0) return;
  Outline(dc, whole, COLOR_WINDOWFRAME);
  if (layout.border == 1) return;
  const int fill = layout.thickFrame ? (window.activeFrame ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                     : (window.activeFrame ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  for (int inset = 1; inset < layout.border - 1; ++inset) {
    const RECT ring{inset, inset, whole.right - inset, whole.bottom - inset};
    Outline(dc, ring, fill);
  }
  const int inner = layout.border - 1;
  Outline(dc, RECT{inner, inner, whole.right - inner, whole.bottom - inner}, COLOR_WINDOWFRAME);
}

// A grey box with a small mark: the system menu bar, or a triangle for minimize/maximize.
void PaintCaptionBox(HDC dc, const RECT& box, int markKind) {
  // PaintCaption passes its three boxes unconditionally, so one without width has to stop here:
  // the outline below starts a pixel further left and would still leave a line.
  if (box.right <= box.left) return;
  FillBox(dc, box, COLOR_BTNFACE);
  // Reaches one pixel beyond the box on the left, top and bottom, but on the right it covers the
  // box's own last column: a box from 10 to 28 gets its sides at columns 9 and 27.
  Outline(dc, RECT{box.left - 1, box.top - 1, box.right, box.bottom + 1}, COLOR_WINDOWFRAME);
  const int centerX = (box.left + box.right) / 2;
  const int centerY = (box.top + box.bottom) / 2;
  if (markKind == 0) {
    FillBox(dc, RECT{box.left + 3, centerY - 1, box.right - 3, centerY + 1}, COLOR_BTNTEXT);
    return;
  }
  // markKind 1: pointing down (minimize), 2: pointing up (maximize).
  for (int row = 0; row < 4; ++row) {
    // Rows narrow from 7 pixels to 1 (row 0 spans centerX - 3 to centerX + 3, row 3 only centerX).
    // Both marks fill the same four scan lines, centerY - 2 to centerY + 1, in opposite order.
    const int y = markKind == 1 ? centerY - 2 + row : centerY + 1 - row;
    FillBox(dc, RECT{centerX - 3 + row, y, centerX + 4 - row, y + 1}, COLOR_BTNTEXT);
  }
}

void PaintCaption(HDC dc, const Window& window) {
  RECT caption = CaptionRect(window);
  FillBox(dc, caption, window.activeFrame ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  FillBox(dc, RECT{caption.left, caption.bottom, caption.right, caption.bottom + 1}, COLOR_WINDOWFRAME);
  PaintCaptionBox(dc, SystemMenuBoxRect(window), 0);
  PaintCaptionBox(dc, MinimizeBoxRect(window), 1);
  PaintCaptionBox(dc, MaximizeBoxRect(window), 2);
  // From here the rectangle is narrowed to what the boxes leave, so that the title is centred in
  // that space; the background had to be filled at full width first. The maximize box limits the
  // right side only when there is no minimize box.
  if (LayoutOf(window).systemMenuBox) caption.left = SystemMenuBoxRect(window).right;
  if (LayoutOf(window).minimizeBox) caption.right = MinimizeBoxRect(window).left;
  else if (LayoutOf(window).maximizeBox) caption.right = MaximizeBoxRect(window).left;
  // Keeps the text from painting a background over the caption colour.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(window.activeFrame ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  // DT_NOPREFIX shows an ampersand in the title as it is instead of underlining the next letter.
  DrawText(dc, window.text.c_str(), -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

void PaintFrame(HWND handle) {
  const Window* window = Find(handle);
  if (window == nullptr) return;
  const FrameLayout layout = LayoutOf(*window);
  if (layout.border == 0 && !layout.caption && window->menu == 0) return;
  HDC dc = GetWindowDC(handle);
  // Only the frame: the client area belongs to the window procedure.
  ExcludeClipRect(dc, window->clientInWindow.left, window->clientInWindow.top, window->clientInWindow.right,
                  window->clientInWindow.bottom);
  PaintBorderAndFrame(dc, *window, layout);
  if (layout.caption) PaintCaption(dc, *window);
  PaintMenuBar(dc, *window);
  ReleaseDC(handle, dc);
}

}  // namespace user
