// The edit control's exchange of text with the clipboard (CF_TEXT).
#pragma once

#include <string>
#include <string_view>

#include "types.h"

namespace controls {

// Returns false when the clipboard could not be had.
bool CopyTextToClipboard(HWND owner, std::string_view text);
// Empty when the clipboard holds no text.
std::string TextFromClipboard(HWND window);

}  // namespace controls
