/*
 * Checks a dialog declaration and copies it into a DialogLayout in one pass: the dialog's style,
 * place, caption and font first, then its controls in declaration order. The first value that
 * cannot be accepted ends the pass through Refused, so the caller gets either a complete layout or
 * a reason, not a partial layout. It creates no windows.
 */
#include "user/dialogs/dialog_template.h"

#include <cstring>
#include <limits>

#include "user/dialogs/dialogs.h"
#include "user/user.h"

namespace dialogs {
namespace {

// A Win16 template counts its controls in one byte and keeps coordinates in signed words.
constexpr std::size_t kMaxControls = 255;
constexpr int kMaxFontPoints = 255;

bool FitsInWord(int value) {
  return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

// Positions may be negative but sizes may not: x = -10 passes, width = -10 is refused.
bool IsPlace(const UnitRect& place) {
  return FitsInWord(place.x) && FitsInWord(place.y) && place.width >= 0 && place.height >= 0 &&
         FitsInWord(place.width) && FitsInWord(place.height);
}

// A text ends at its first NUL, as it would in a template.
std::string UpToNul(const std::string& text) { return std::string(text.c_str()); }

TemplateReading Refused(std::string why) { return TemplateReading{std::nullopt, std::move(why)}; }

}  // namespace

TemplateReading ReadTemplate(const resources::Dialog& declaration) {
  DialogLayout layout;
  layout.style = declaration.style;
  // A dialog is a popup unless its template makes it a child.
  if ((layout.style & WS_CHILD) == 0) layout.style |= WS_POPUP;
  if (layout.style & DS_MODALFRAME) layout.exStyle |= WS_EX_DLGMODALFRAME;
  layout.place = {declaration.x, declaration.y, declaration.width, declaration.height};
  if (!IsPlace(layout.place)) return Refused("the dialog's position or size does not fit a template");
  layout.caption = UpToNul(declaration.caption);
  if (layout.style & DS_SETFONT) {
    layout.fontFace = UpToNul(declaration.fontName);
    layout.fontPoints = declaration.fontSize;
    // An empty face in the layout stands for the system font, so DS_SETFONT may not leave it
    // empty.
    if (layout.fontFace.empty()) return Refused("DS_SETFONT without a face name");
    if (layout.fontPoints <= 0 || layout.fontPoints > kMaxFontPoints) return Refused("DS_SETFONT with no usable point size");
  }
  if (declaration.controls.size() > kMaxControls) return Refused("more controls than a template holds");
  for (const resources::DialogControl& control : declaration.controls) {
    ControlLayout made;
    made.className = UpToNul(control.className);
    if (made.className.empty()) return Refused("a control without a class");
    made.text = UpToNul(control.text);
    // Only the low 16 bits of the id are kept, so -1 becomes 65535.
    made.id = static_cast<WORD>(control.id);
    // WS_POPUP is cleared because a control has to be a child window of the dialog, whatever its
    // declaration asks for.
    made.style = (control.style | WS_CHILD) & ~WS_POPUP;
    made.place = {control.x, control.y, control.width, control.height};
    if (!IsPlace(made.place)) return Refused("a control's position or size does not fit a template");
    layout.controls.push_back(std::move(made));
  }
  return TemplateReading{std::move(layout), {}};
}

}  // namespace dialogs
