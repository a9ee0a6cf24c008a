// What every built-in control does alike: asking its parent for colours, notifying it,
// reading its own style and text, redrawing, and the font it draws with.
#pragma once

#include <string>
#include <string_view>

#include "types.h"

namespace controls {

DWORD StyleOf(HWND window);
bool KeyHeld(int virtualKey);

// WM_CTLCOLOR to the parent (wParam the DC, lParam MAKELONG(control, kind)); the default
// window procedure answers when there is no parent or it gives no brush. `colorWindow`
// names the window whose parent is asked (a dropped-down list asks for its combo box).
HBRUSH ControlColor(HWND control, HDC dc, UINT kind, HWND colorWindow = 0);

// WM_COMMAND to the parent: wParam the control's id, lParam MAKELONG(control, code).
void NotifyParent(HWND control, WORD code);

std::string WindowText(HWND window);
// WM_GETTEXT's answer: as much of `text` as `bufferSize` holds with its NUL; the count copied.
LRESULT CopyTextOut(std::string_view text, WPARAM bufferSize, LPARAM buffer);

// The client point of a mouse message's lParam.
POINT PointOf(LPARAM lParam);

// Invalidates the whole control and paints it at once, without erasing: a control changed in
// a loop that pumps no messages must show the change.
void RedrawNow(HWND window);

// A DC on the control's client area with its font selected, released when it goes.
class ControlDC {
 public:
  ControlDC(HWND window, HFONT font);
  ~ControlDC();
  ControlDC(const ControlDC&) = delete;
  ControlDC& operator=(const ControlDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
  HGDIOBJ previousFont_ = 0;
};

// The height of one line of the DC's font (character height plus external leading).
int LineHeightOf(HDC dc);

}  // namespace controls
