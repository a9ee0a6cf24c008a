/*
 * Turns a message box's text, caption and type into a dialog template, working in dialog units
 * throughout. The type picks the row of answers; the text, button labels and caption are then
 * measured in pixels on a screen DC and converted with rounding up. From those sizes come the
 * box's width and height, and last the controls are placed: icon if there is one, text, then
 * buttons from left to right. Nothing is shown here, and no state is kept between calls.
 */
#include "user/message_box_layout.h"

#include <algorithm>
#include <cstring>

#include "gdi/gdi.h"
#include "user/controls/controls.h"
#include "user/dialogs/dialog_units.h"
#include "user/dialogs/dialogs.h"
#include "user/message_box.h"
#include "user/user.h"

namespace user {
namespace {

// Margins and gaps, in dialog units.
constexpr int kMarginAcross = 8;
// Used three times in the height: above the content, between content and buttons, and below the
// buttons.
constexpr int kMarginDown = 8;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 8;
constexpr int kMinButtonWidth = 40;

// The ampersand marks the letter that picks the button from the keyboard. OK and Cancel have none,
// as Enter and Escape serve them in a dialog.
const char* ButtonText(int id) {
  switch (id) {
    case IDCANCEL: return "Cancel";
    case IDABORT: return "&Abort";
    case IDRETRY: return "&Retry";
    case IDIGNORE: return "&Ignore";
    case IDYES: return "&Yes";
    case IDNO: return "&No";
    default: return "OK";
  }
}

// Pixels to dialog units, rounded up so that what was measured fits.
int UnitsAcross(int pixels, SIZE base) { return (pixels * 4 + base.cx - 1) / base.cx; }
// A dialog unit is an eighth of the base height, a quarter of the base width across. With a base
// height of 16, 33 pixels give (264 + 15) / 16 = 17 units, where plain division would give 16 and
// cut off the last row.
int UnitsDown(int pixels, SIZE base) { return (pixels * 8 + base.cy - 1) / base.cy; }

// DT_CALCRECT makes DrawText size the rectangle without drawing. `widest` matters only with
// DT_WORDBREAK; single lines pass 0 and the rectangle grows to the right.
SIZE Measure(HDC dc, const std::string& text, int widest, UINT format) {
  RECT rect{0, 0, widest, 0};
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_NOPREFIX | format);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

resources::DialogControl Control(const char* className, std::string text, int id, DWORD style, int x, int y,
                                 int width, int height) {
  return resources::DialogControl{std::move(text), id, className, WS_CHILD | WS_VISIBLE | style, x, y, width, height};
}

}  // namespace

// Never empty, since an unknown button set falls back to OK; MessageBoxTemplate relies on that
// when it takes size() - 1.
std::vector<int> MessageBoxButtons(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

resources::Dialog MessageBoxTemplate(const std::string& text, const std::string& caption, UINT type) {
  const SIZE base = dialogs::BaseUnitsOf(0);
  const HDC dc = GetDC(0);
  // Icon values above MB_ICONASTERISK, such as 0x0050, name no icon and leave no room for one.
  const bool hasIcon = (type & MB_ICONMASK) != 0 && (type & MB_ICONMASK) <= MB_ICONASTERISK;
  const SIZE icon{UnitsAcross(GetSystemMetrics(SM_CXICON), base), UnitsDown(GetSystemMetrics(SM_CYICON), base)};
  const int textLeft = kMarginAcross + (hasIcon ? icon.cx + kMarginAcross : 0);
  // The margins are turned back from units to pixels before they are taken off. On a 640 pixel
  // screen with a base width of 8 and no icon: 426 - 16 * 8 / 4 = 394.
  const int widestPixels = GetSystemMetrics(SM_CXSCREEN) * 2 / 3 - (textLeft + kMarginAcross) * base.cx / 4;
  const SIZE textPixels = Measure(dc, text, widestPixels, DT_WORDBREAK | DT_EXPANDTABS);
  // At least 8 units, one line of the font, so an empty text still has height.
  const SIZE textSize{UnitsAcross(textPixels.cx, base), std::max(UnitsDown(textPixels.cy, base), 8)};

  const std::vector<int> ids = MessageBoxButtons(type);
  int buttonWidth = kMinButtonWidth;
  for (int id : ids) buttonWidth = std::max(buttonWidth, UnitsAcross(Measure(dc, ButtonText(id), 0, 0).cx, base) + 8);
  // The gap after the last button is taken off again: three buttons of 40 take 3 * 48 - 8 = 136.
  const int buttonsWidth = static_cast<int>(ids.size()) * (buttonWidth + kButtonGap) - kButtonGap;
  const int captionWidth = UnitsAcross(Measure(dc, caption, 0, 0).cx + GetSystemMetrics(SM_CXSIZE), base);
  ReleaseDC(0, dc);

  const int contentHeight = std::max(textSize.cy, hasIcon ? icon.cy : 0);
  resources::Dialog box;
  box.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_ABSALIGN | WS_CLIPCHILDREN;
  box.caption = caption;
  const int widest = GetSystemMetrics(SM_CXSCREEN) * 2 / 3 * 4 / base.cx;
  box.width = std::max({textLeft + textSize.cx + kMarginAcross, buttonsWidth + 2 * kMarginAcross,
                        captionWidth + 2 * kMarginAcross});
  // A long caption can't push the box past two thirds of the screen, but the row of buttons always
  // fits, even where it needs more than that.
  box.width = std::min(box.width, std::max(widest, buttonsWidth + 2 * kMarginAcross));
  box.height = kMarginDown + contentHeight + kMarginDown + kButtonHeight + kMarginDown;
  if (hasIcon) {
    box.controls.push_back(Control("static", "", MESSAGE_BOX_ICON_ID, SS_ICON, kMarginAcross, kMarginDown, icon.cx, icon.cy));
  }
  // A short text stands level with the middle of the icon.
  const int textTop = kMarginDown + (contentHeight - textSize.cy) / 2;
  box.controls.push_back(Control("static", text, MESSAGE_BOX_TEXT_ID, SS_LEFT | SS_NOPREFIX | WS_GROUP, textLeft,
                                 textTop, textSize.cx, textSize.cy));
  // A default beyond the row falls on the last button: MB_DEFBUTTON3 with Yes and No gives min(2,
  // 1) = 1, the No button.
  const std::size_t defaultIndex = std::min<std::size_t>((type & MB_DEFMASK) >> 8, ids.size() - 1);
  int x = (box.width - buttonsWidth) / 2;
  for (std::size_t index = 0; index < ids.size(); ++index) {
    const DWORD kind = index == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    // Only the first button starts a group, so the arrow keys move among all the buttons.
    const DWORD group = index == 0 ? WS_GROUP : 0;
    box.controls.push_back(Control("button", ButtonText(ids[index]), ids[index], kind | WS_TABSTOP | group, x,
                                   kMarginDown + contentHeight + kMarginDown, buttonWidth, kButtonHeight));
    x += buttonWidth + kButtonGap;
  }
  return box;
}

}  // namespace user
