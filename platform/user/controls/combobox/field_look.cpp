/*
 * Paints the part of a combo box that stays visible when its list is closed. PaintComboField
 * frames and fills the field, then adds the chosen text and the drop button as the ComboFieldLook
 * asks. Nothing is kept between calls, so the caller passes the whole state for each painting.
 */
#include "user/controls/combobox/field_look.h"

#include "gdi/gdi.h"
#include "user/controls/control_drawing.h"
#include "user/controls/control_support.h"
#include "user/user.h"

namespace controls {

namespace {

constexpr int kTextMargin = 2;

// The arrow points down at a short bar, the sign of a list that drops down.
void PaintDropButton(HDC dc, RECT rect, const ComboFieldLook& look) {
  FrameSolid(dc, rect, GetSysColor(COLOR_WINDOWFRAME));
  InflateRect(&rect, -1, -1);
  DrawButtonFace(dc, rect, look.buttonPressed);
  if (look.buttonPressed) OffsetRect(&rect, 1, 1);
  const COLORREF ink = GetSysColor(look.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  const int height = rect.bottom - rect.top;
  RECT arrow{rect.left, rect.top, rect.right, rect.top + height * 2 / 3};
  DrawArrow(dc, arrow, ArrowDirection::Down, ink);
  const int centre = rect.left + (rect.right - rect.left) / 2;
  const int half = (rect.right - rect.left) / 4;
  const int barTop = arrow.bottom;
  // The bar is centred under the arrow: for an inner width of 14 from left 0, centre is 7 and half
  // is 3, so it covers pixels 5 to 9.
  FillSolid(dc, {centre - half + 1, barTop, centre + half, barTop + 2}, ink);
}

// The chosen item's text, highlighted while the combo box has the focus.
void PaintChosenText(HDC dc, const RECT& text, const ComboFieldLook& look) {
  if (look.focused) {
    FillSystemColor(dc, text, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  } else if (!look.enabled) {
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  }
  SetBkMode(dc, TRANSPARENT);
  RECT inner = text;
  inner.left += kTextMargin;
  DrawText(dc, look.text.c_str(), static_cast<int>(look.text.size()), &inner,
           DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (look.focused) DrawFocusRect(dc, &text);
}

}  // namespace

RECT ComboButtonRect(const RECT& client) {
  const int width = GetSystemMetrics(SM_CXVSCROLL);
  return RECT{client.right - width, client.top, client.right, client.bottom};
}

void PaintComboField(HWND window, HDC dc, const ComboFieldLook& look) {
  RECT client;
  GetClientRect(window, &client);
  client.bottom = client.top + look.height;
  const RECT button = ComboButtonRect(client);
  // The field reaches one pixel into the button so that their frames share a line: with
  // button.left 84 the field ends at 85, and both frames draw column 84.
  RECT field{client.left, client.top, look.hasButton ? button.left + 1 : client.right, client.bottom};
  FrameSolid(dc, field, GetSysColor(COLOR_WINDOWFRAME));
  InflateRect(&field, -1, -1);
  // This comes before the text because the parent may set the DC's text colours while answering;
  // PaintChosenText replaces them only for a focused or disabled field.
  FillRect(dc, &field, ControlColor(window, dc, CTLCOLOR_LISTBOX));
  RECT text = field;
  InflateRect(&text, -1, -1);
  if (look.showsText) PaintChosenText(dc, text, look);
  if (look.hasButton) PaintDropButton(dc, button, look);
}

}  // namespace controls
