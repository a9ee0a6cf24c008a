// The help viewer: one top-level window showing a topic of a help file, with Contents, Search,
// Back and History buttons.
#pragma once

#include <string>

#include "shell/help_file.h"
#include "types.h"

namespace shell {

// Shows topic `topic` of `file`, which was read from the DOS path `path` (empty for the
// viewer's own help), under `title`, in the viewer that is open or in a new one; `client` is
// the window that asked. False when no window could be made.
bool ShowHelpTopic(HWND client, const std::string& path, const std::string& title, HelpFile file, std::size_t topic);
// Opens the keyword search over the file the viewer shows, with `typed` in its field.
void ShowHelpSearch(const std::string& typed);
// `client` needs help no longer; the viewer closes when no window that asked for it is left.
void QuitHelp(HWND client);
// The viewer's window, 0 while it is closed.
HWND HelpViewerWindow();
// The icon of the viewer's window.
HICON HelpViewerIcon();

}  // namespace shell
