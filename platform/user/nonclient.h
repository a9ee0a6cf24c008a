// The non-client area the platform draws itself: border, frame, caption with its boxes, and
// the room of window scroll bars. Host-framed top-level windows have none of it.
#pragma once

#include "user/window.h"

namespace user {

struct FrameLayout {
  int border = 0;  // thickness of the border or frame on each side
  bool caption = false;
  bool systemMenuBox = false;
  bool minimizeBox = false;
  bool maximizeBox = false;
  bool thickFrame = false;
};

FrameLayout LayoutOf(const Window& window);
// The client rectangle for `windowRect` (both in the same coordinates), as WM_NCCALCSIZE's
// default answers it.
RECT DefaultClientRect(const Window& window, const RECT& windowRect);

// Parts of the caption, in window coordinates.
RECT CaptionRect(const Window& window);
RECT SystemMenuBoxRect(const Window& window);
RECT MinimizeBoxRect(const Window& window);
RECT MaximizeBoxRect(const Window& window);
// The menu bar, its lower line included; empty without a menu.
RECT MenuBarRect(const Window& window);

LRESULT DefaultHitTest(const Window& window, POINT screenPoint);

// Draws border, frame and caption through a window DC (DefWindowProc's WM_NCPAINT).
void PaintFrame(HWND window);
void PaintMenuBar(HDC windowDC, const Window& window);

}  // namespace user
