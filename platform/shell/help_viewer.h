// The help viewer: one top-level window that shows a help file's text.
#pragma once

#include <string>

#include "types.h"

namespace shell {

// Shows `text` (Windows-1252, CR LF line ends) under `title`, in the viewer window that is
// open or in a new one; false when no window could be made.
bool ShowHelpText(const std::string& title, const std::string& text);
// Closes the viewer when it is open.
void CloseHelpViewer();

}  // namespace shell
