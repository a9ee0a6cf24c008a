// The template of a message box: its text, its icon and its row of buttons laid out in dialog
// units of the system font, sized to the text, which wraps at two thirds of the screen.
#pragma once

#include <string>

#include "types.h"
#include "user/resources_script.h"

namespace user {

// The id of the icon's static control.
inline constexpr int MESSAGE_BOX_ICON_ID = 0xFFFE;

// The answers the box's buttons give, in order, for the button set of `type`.
std::vector<int> MessageBoxButtons(UINT type);

resources::Dialog MessageBoxTemplate(const std::string& text, const std::string& caption, UINT type);

}  // namespace user
