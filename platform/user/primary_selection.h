// The host's primary selection: the text the user selected last, which the desktop's other
// applications paste with the middle button, and which the edit control pastes the same way.
// No Windows program knows of it; the edit control alone offers and takes it. Text is
// Windows-1252 with CR LF line ends here, as on the clipboard.
#pragma once

#include <string>
#include <string_view>

namespace user {

void OfferPrimarySelection(std::string_view ansi);
// Empty when there is no primary selection.
std::string PrimarySelectionText();

}  // namespace user
