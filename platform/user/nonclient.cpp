/*
 * Derives the sizes of border, caption, caption boxes and menu bar from a window's style bits, and
 * turns a screen point into a hit-test code. LayoutOf is the base: the rectangle functions and the
 * hit test ask it anew on each call, so a changed style counts at once. DefaultClientRect answers
 * in the coordinates of the rectangle it is given, while the part rectangles start at the window's
 * own corner. Both must use the same offsets, or the hit test names the wrong part.
 */
#include "user/nonclient.h"

#include <algorithm>

#include "rect.h"
#include "user/geometry.h"

namespace user {

FrameLayout LayoutOf(const Window& window) {
  FrameLayout layout;
  // A host-framed window gets the all-zero layout, but its menu and scroll bars still take room in
  // DefaultClientRect, which reads them from the window itself.
  if (window.hostFramed) return layout;
  const DWORD style = window.style;
  // An overlapped window always has a caption and a border.
  const bool overlapped = !(style & (WS_CHILD | WS_POPUP));
  // WS_CAPTION is the two bits WS_BORDER and WS_DLGFRAME together, so the comparison asks for
  // both; a plain border makes no caption.
  layout.caption = overlapped || (style & WS_CAPTION) == WS_CAPTION;
  layout.thickFrame = (style & WS_THICKFRAME) != 0;
  // The first match decides the thickness: a sizing frame goes before a dialog frame, and that
  // before the thin border.
  if (layout.thickFrame) {
    layout.border = GetSystemMetrics(SM_CXFRAME);
  } else if ((window.exStyle & WS_EX_DLGMODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME) {
    layout.border = GetSystemMetrics(SM_CXDLGFRAME);
  } else if (overlapped || (style & WS_BORDER)) {
    layout.border = GetSystemMetrics(SM_CXBORDER);
  }
  // WS_MINIMIZEBOX and WS_MAXIMIZEBOX share their bits with WS_GROUP and WS_TABSTOP, so without a
  // caption they must not be read as boxes.
  if (layout.caption) {
    layout.systemMenuBox = (style & WS_SYSMENU) != 0;
    layout.minimizeBox = (style & WS_MINIMIZEBOX) != 0;
    layout.maximizeBox = (style & WS_MAXIMIZEBOX) != 0;
  }
  return layout;
}

RECT DefaultClientRect(const Window& window, const RECT& windowRect) {
  const FrameLayout layout = LayoutOf(window);
  RECT client{windowRect.left + layout.border, windowRect.top + layout.border, windowRect.right - layout.border,
              windowRect.bottom - layout.border};
  // The caption's height counts the line under it; its top line is the border's.
  if (layout.caption) client.top += GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
  if (window.menu != 0 && !window.IsChild()) client.top += GetSystemMetrics(SM_CYMENU);
  if (window.style & WS_VSCROLL) client.right -= GetSystemMetrics(SM_CXVSCROLL);
  if (window.style & WS_HSCROLL) client.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  // In a window smaller than its own parts the edges would cross; they are pulled together, so the
  // client area is empty, not inverted.
  client.right = std::max(client.right, client.left);
  client.bottom = std::max(client.bottom, client.top);
  return client;
}

RECT CaptionRect(const Window& window) {
  const FrameLayout layout = LayoutOf(window);
  if (!layout.caption) return RECT{};
  const int b = layout.border;
  // With a border of 1 and a caption height of 20 this covers rows 1 to 18. The client area or
  // menu then starts at 20 if SM_CYBORDER is 1, which leaves row 19 for the line.
  return RECT{b, b, window.Width() - b, b + GetSystemMetrics(SM_CYCAPTION) - 2};
}

RECT SystemMenuBoxRect(const Window& window) {
  if (!LayoutOf(window).systemMenuBox) return RECT{};
  const RECT caption = CaptionRect(window);
  return RECT{caption.left, caption.top, caption.left + GetSystemMetrics(SM_CXSIZE), caption.bottom};
}

RECT MaximizeBoxRect(const Window& window) {
  if (!LayoutOf(window).maximizeBox) return RECT{};
  const RECT caption = CaptionRect(window);
  return RECT{caption.right - GetSystemMetrics(SM_CXSIZE), caption.top, caption.right, caption.bottom};
}

RECT MinimizeBoxRect(const Window& window) {
  const FrameLayout layout = LayoutOf(window);
  if (!layout.minimizeBox) return RECT{};
  const RECT caption = CaptionRect(window);
  // The minimize box moves left to make room for a maximize box. With the caption ending at 199
  // and boxes 18 wide it spans 163 to 181, or 181 to 199 when it stands alone.
  const int right = caption.right - (layout.maximizeBox ? GetSystemMetrics(SM_CXSIZE) : 0);
  return RECT{right - GetSystemMetrics(SM_CXSIZE), caption.top, right, caption.bottom};
}

RECT MenuBarRect(const Window& window) {
  if (window.menu == 0 || window.IsChild()) return RECT{};
  const FrameLayout layout = LayoutOf(window);
  // The same offset as in DefaultClientRect; change both together, or the bar no longer ends where
  // the client area begins.
  const int top = layout.border + (layout.caption ? GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER) : 0);
  return RECT{layout.border, top, window.Width() - layout.border, top + GetSystemMetrics(SM_CYMENU)};
}

namespace {

LRESULT FrameHitTest(const Window& window, POINT p, int border) {
  // The corners reach as far along the edges as a caption is high, as the sizing grips do.
  const int corner = GetSystemMetrics(SM_CYCAPTION);
  const bool left = p.x < border, right = p.x >= window.Width() - border;
  const bool top = p.y < border, bottom = p.y >= window.Height() - border;
  const bool nearLeft = p.x < corner, nearRight = p.x >= window.Width() - corner;
  const bool nearTop = p.y < corner, nearBottom = p.y >= window.Height() - corner;
  // Corners go before edges, since a corner point also lies on an edge. With a border of 4 and a
  // corner of 20, the point (10, 2) is HTTOPLEFT, while (100, 2) in a window 200 wide is HTTOP.
  if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
  if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
  if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
  if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  if (top) return HTTOP;
  if (bottom) return HTBOTTOM;
  return HTNOWHERE;
}

}  // namespace

LRESULT DefaultHitTest(const Window& window, POINT screenPoint) {
  const POINT origin = WindowOriginOnScreen(window);
  const POINT p{screenPoint.x - origin.x, screenPoint.y - origin.y};
  if (!rects::Contains(RECT{0, 0, window.Width(), window.Height()}, p)) return HTNOWHERE;
  // The stored client rectangle is used here, not a newly computed default one.
  if (rects::Contains(window.clientInWindow, p)) return HTCLIENT;
  if (rects::Contains(MenuBarRect(window), p)) return HTMENU;
  const FrameLayout layout = LayoutOf(window);
  const bool inBorder = p.x < layout.border || p.y < layout.border || p.x >= window.Width() - layout.border ||
                        p.y >= window.Height() - layout.border;
  // Sizing codes are given for a thick frame alone; other borders answer HTBORDER, whichever side
  // was hit.
  if (inBorder) return layout.thickFrame ? FrameHitTest(window, p, layout.border) : HTBORDER;
  if (rects::Contains(CaptionRect(window), p)) {
    if (rects::Contains(SystemMenuBoxRect(window), p)) return HTSYSMENU;
    if (rects::Contains(MinimizeBoxRect(window), p)) return HTMINBUTTON;
    if (rects::Contains(MaximizeBoxRect(window), p)) return HTMAXBUTTON;
    return HTCAPTION;
  }
  // Where both scroll bars meet, the vertical one is tested first and takes the corner.
  if ((window.style & WS_VSCROLL) && p.x >= window.clientInWindow.right) return HTVSCROLL;
  if ((window.style & WS_HSCROLL) && p.y >= window.clientInWindow.bottom) return HTHSCROLL;
  return HTNOWHERE;
}

}  // namespace user
