/*
 * Draws a button from a ButtonLook, a snapshot of its style, state and text, and keeps nothing
 * between calls. PaintButton measures the client area and picks one of three painters by type.
 * Each asks ControlColor for the background brush or is called after that brush has been used,
 * draws its own frame or mark, and leaves the text to DrawLabel. Push buttons, check boxes and
 * radio buttons then pass the same rectangle and alignment to DrawFocus, so the focus rectangle
 * lands on the text.
 */
#include "user/controls/button/button_look.h"

#include <algorithm>

#include "gdi/gdi.h"
#include "user/controls/control_drawing.h"
#include "user/controls/control_support.h"
#include "user/controls/controls.h"
#include "user/user.h"

namespace controls {

namespace {

constexpr int kCheckMarkSize = 13;  // the box of a check box, the circle of a radio button
constexpr int kTextGap = 4;         // between that mark and its text

bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

// Transparent mode keeps the face or background visible between the letters. DT_SINGLELINE is
// added here because DT_VCENTER works only with single-line text.
void DrawLabel(HDC dc, const ButtonLook& look, RECT rect, UINT format) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(look.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawText(dc, look.text.c_str(), static_cast<int>(look.text.size()), &rect, format | DT_SINGLELINE);
}

// The focus rectangle goes round the text itself, a pixel away from it.
void DrawFocus(HDC dc, const ButtonLook& look, const RECT& rect, UINT format) {
  if (!look.focused || look.text.empty()) return;
  RECT measured = rect;
  // DT_CALCRECT draws nothing and writes the text's size into the rectangle, so a copy is passed.
  DrawText(dc, look.text.c_str(), static_cast<int>(look.text.size()), &measured, DT_CALCRECT | DT_SINGLELINE);
  const int width = measured.right - measured.left;
  const int height = measured.bottom - measured.top;
  RECT focus;
  // Repeats the placing DrawText did. Text 30 wide centred in a rectangle from 0 to 80 starts at
  // 25 and ends at 55, and the inflated focus rectangle runs from 24 to 56.
  focus.left = (format & DT_CENTER) ? rect.left + (rect.right - rect.left - width) / 2 : rect.left;
  focus.top = rect.top + (rect.bottom - rect.top - height) / 2;
  focus.right = focus.left + width;
  focus.bottom = focus.top + height;
  InflateRect(&focus, 1, 1);
  // Text wider than its room would otherwise put the focus rectangle over the frame or the check
  // mark.
  IntersectRect(&focus, &focus, &rect);
  DrawFocusRect(dc, &focus);
}

// Push buttons have a frame in the window-frame colour with its corners left out, twice as
// thick on the default button.
void PaintPushButton(HDC dc, const RECT& client, const ButtonLook& look) {
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  // Each edge stops one pixel short of the corners. In a client area 75 wide the top line covers x
  // from 1 to 73.
  FillSolid(dc, {client.left + 1, client.top, client.right - 1, client.top + 1}, frame);
  FillSolid(dc, {client.left + 1, client.bottom - 1, client.right - 1, client.bottom}, frame);
  FillSolid(dc, {client.left, client.top + 1, client.left + 1, client.bottom - 1}, frame);
  FillSolid(dc, {client.right - 1, client.top + 1, client.right, client.bottom - 1}, frame);
  RECT face = client;
  InflateRect(&face, -1, -1);
  // The second frame lies inside the first, so the default button keeps its outer size and its
  // face shrinks by one more pixel on each side.
  if (ButtonType(look.style) == BS_DEFPUSHBUTTON) {
    FrameSolid(dc, face, frame);
    InflateRect(&face, -1, -1);
  }
  DrawButtonFace(dc, face, look.pushed, 2);
  RECT text = face;
  // Label and focus rectangle both use the shifted rectangle, so they move together with the
  // pressed face.
  if (look.pushed) OffsetRect(&text, 1, 1);
  DrawLabel(dc, look, text, DT_CENTER | DT_VCENTER);
  DrawFocus(dc, look, text, DT_CENTER);
}

void DrawCheckBox(HDC dc, const RECT& box, const ButtonLook& look) {
  // The indeterminate state shows only as a box filled in the face colour; the cross is kept for
  // BST_CHECKED.
  FillSystemColor(dc, box, look.check == BST_INDETERMINATE ? COLOR_BTNFACE : COLOR_WINDOW);
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  FrameSolid(dc, box, frame);
  if (look.pushed) {
    RECT inner = box;
    InflateRect(&inner, -1, -1);
    FrameSolid(dc, inner, frame);
  }
  if (look.check != BST_CHECKED) return;
  const COLORREF mark = GetSysColor(COLOR_WINDOWTEXT);
  const int size = box.right - box.left;
  // Draws both diagonals one pixel per row. In a box of 13, `i` runs from 2 to 10 and the lines
  // cross at 6. Starting at 2 keeps the cross clear of the frame and of the inner frame of a
  // pressed box.
  for (int i = 2; i < size - 2; ++i) {
    FillSolid(dc, {box.left + i, box.top + i, box.left + i + 1, box.top + i + 1}, mark);
    FillSolid(dc, {box.right - 1 - i, box.top + i, box.right - i, box.top + i + 1}, mark);
  }
}

void DrawRadioCircle(HDC dc, const RECT& box, const ButtonLook& look) {
  const HPEN pen = CreatePen(PS_SOLID, look.pushed ? 2 : 1, GetSysColor(COLOR_WINDOWFRAME));
  const HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  const HGDIOBJ oldBrush = SelectObject(dc, face);
  Ellipse(dc, box.left, box.top, box.right, box.bottom);
  // A GDI object must not be deleted while it is selected, so the old brush goes back in before
  // each DeleteObject.
  SelectObject(dc, oldBrush);
  DeleteObject(face);
  if (look.check != BST_UNCHECKED) {
    const HBRUSH dot = CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT));
    SelectObject(dc, dot);
    // An inset of 4 leaves a dot 5 pixels across in a circle of 13. The frame pen is still
    // selected and outlines the dot.
    Ellipse(dc, box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
    SelectObject(dc, oldBrush);
    DeleteObject(dot);
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

void PaintCheckOrRadio(HWND window, HDC dc, const RECT& client, const ButtonLook& look) {
  FillRect(dc, &client, ControlColor(window, dc, CTLCOLOR_BTN));
  // The mark shrinks when the client area is lower than 13 pixels.
  const int size = std::min(kCheckMarkSize, client.bottom - client.top);
  const bool textLeft = (look.style & BS_LEFTTEXT) != 0;
  RECT box;
  // In a client area 100 wide, BS_LEFTTEXT puts a box of 13 at 87 and ends the text at 83.
  // Otherwise the box starts at 0 and the text at 17.
  box.left = textLeft ? client.right - size : client.left;
  box.top = client.top + (client.bottom - client.top - size) / 2;
  box.right = box.left + size;
  box.bottom = box.top + size;
  if (IsRadio(ButtonType(look.style))) {
    DrawRadioCircle(dc, box, look);
  } else {
    DrawCheckBox(dc, box, look);
  }
  RECT text = client;
  if (textLeft) {
    text.right = box.left - kTextGap;
  } else {
    text.left = box.right + kTextGap;
  }
  DrawLabel(dc, look, text, DT_LEFT | DT_VCENTER);
  DrawFocus(dc, look, text, DT_LEFT);
}

// A frame in the window-frame colour whose top line runs through the middle of the caption.
void PaintGroupBox(HWND window, HDC dc, const RECT& client, const ButtonLook& look) {
  const HBRUSH background = ControlColor(window, dc, CTLCOLOR_BTN);
  const int lineHeight = LineHeightOf(dc);
  RECT frame = client;
  // With a line height of 16 the frame starts 8 pixels down, level with the middle of the caption.
  frame.top += lineHeight / 2;
  FrameSolid(dc, frame, GetSysColor(COLOR_WINDOWFRAME));
  if (look.text.empty()) return;
  RECT caption{client.left + 8, client.top, client.right - 8, client.top + lineHeight};
  RECT measured = caption;
  DrawText(dc, look.text.c_str(), static_cast<int>(look.text.size()), &measured, DT_CALCRECT | DT_SINGLELINE);
  // The filled strip breaks the frame's top line two pixels either side of the caption. A caption
  // 40 wide starting at 8 clears x from 6 to 50; `left` is then moved back so that the text still
  // starts at 8.
  caption.right = std::min(caption.right, measured.right + 2);
  caption.left -= 2;
  FillRect(dc, &caption, background);
  caption.left += 2;
  DrawLabel(dc, look, caption, DT_LEFT | DT_TOP);
}

}  // namespace

void PaintButton(HWND window, HDC dc, const ButtonLook& look) {
  RECT client;
  GetClientRect(window, &client);
  switch (ButtonType(look.style)) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
      // The push button's frame leaves its corners undrawn, so the background has to be there
      // first.
      FillRect(dc, &client, ControlColor(window, dc, CTLCOLOR_BTN));
      PaintPushButton(dc, client, look);
      break;
    case BS_GROUPBOX: PaintGroupBox(window, dc, client, look); break;
    default: PaintCheckOrRadio(window, dc, client, look); break;
  }
}

}  // namespace controls
