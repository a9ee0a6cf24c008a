/*
 * Holds the small services that tie a control to its parent, its text and its DC. Colours and
 * notifications go out through SendMessage, so the parent has handled them before the call
 * returns. ControlDC pairs getting a DC with releasing it.
 */
#include "user/controls/control_support.h"

#include <algorithm>
#include <cstring>

#include "gdi/gdi.h"
#include "user/user.h"

namespace controls {

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

bool KeyHeld(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

HBRUSH ControlColor(HWND control, HDC dc, UINT kind, HWND colorWindow) {
  const HWND asking = colorWindow != 0 ? colorWindow : control;
  const HWND parent = GetParent(asking);
  // The message names the asking window, so a parent asked on a list's behalf sees the handle
  // given as colorWindow.
  const LPARAM lParam = MAKELONG(asking, static_cast<WORD>(kind));
  LRESULT brush = 0;
  if (parent != 0) brush = SendMessage(parent, WM_CTLCOLOR, static_cast<WPARAM>(dc), lParam);
  if (brush == 0) brush = DefWindowProc(asking, WM_CTLCOLOR, static_cast<WPARAM>(dc), lParam);
  return static_cast<HBRUSH>(brush);
}

void NotifyParent(HWND control, WORD code) {
  const HWND parent = GetParent(control);
  if (parent == 0) return;
  SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)), MAKELONG(control, code));
}

std::string WindowText(HWND window) {
  // The extra character makes room for the NUL that GetWindowText writes; the resize below then
  // cuts the string to the count copied.
  std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

LRESULT CopyTextOut(std::string_view text, WPARAM bufferSize, LPARAM buffer) {
  auto* out = reinterpret_cast<char*>(buffer);
  if (out == nullptr || bufferSize == 0) return 0;
  // One place is kept for the NUL: "hello" into a buffer of 4 gives "hel" and returns 3.
  const std::size_t count = std::min<std::size_t>(text.size(), bufferSize - 1);
  std::memcpy(out, text.data(), count);
  out[count] = '\0';
  return static_cast<LRESULT>(count);
}

POINT PointOf(LPARAM lParam) {
  // The casts to short keep the sign, since a captured mouse can be left of or above the client
  // area: 0xFFFF becomes -1.
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

void RedrawNow(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

ControlDC::ControlDC(HWND window, HFONT font) : window_(window), dc_(GetDC(window)) {
  if (font != 0) previousFont_ = SelectObject(dc_, font);
}

ControlDC::~ControlDC() {
  // The old font goes back before the release, so the control's font is no longer selected in the
  // DC.
  if (previousFont_ != 0) SelectObject(dc_, previousFont_);
  ReleaseDC(window_, dc_);
}

int LineHeightOf(HDC dc) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

}  // namespace controls
