// A vertical scroll bar that a control carries at its right edge, a "scrollbar" child of its
// own, in place of the frame scroll bar that WS_VSCROLL asks for: the control strips that
// style when it is made and reserves the room in its client area itself.
#pragma once

#include "types.h"

namespace controls {

class ChildScrollBar {
 public:
  // At WM_NCCREATE: whether the window asked for a vertical scroll bar; the style is removed
  // (and WS_HSCROLL with it, which no control provides).
  bool TakeStyle(HWND window, DWORD createStyle);
  // At WM_CREATE, once the window exists.
  void Create(HWND window);

  bool Exists() const { return bar_ != 0; }
  HWND handle() const { return bar_; }
  // The width it takes from the client area (0 while there is none or it is hidden).
  int Width() const;
  // Places it along the right edge, shown or hidden, with the range 0..`maximum` at `position`.
  void Update(HWND window, bool shown, int maximum, int position) const;

 private:
  bool Shown() const;

  bool wanted_ = false;
  HWND bar_ = 0;
};

}  // namespace controls
