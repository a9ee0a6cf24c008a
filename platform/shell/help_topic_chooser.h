// The help viewer's own dialogs, Search and History: each lists topics, and the one chosen is
// shown in the viewer.
#pragma once

#include <string>
#include <vector>

#include "types.h"
#include "user/resources_script.h"

namespace shell {

// Runs a dialog of `controls` modal over the viewer, a little inside it, in "Helv" 8, and
// shows the topic its procedure chose (see EndWithChosenTopic); nothing for Cancel.
void RunTopicChooser(const std::string& caption, int width, int height, std::vector<resources::DialogControl> controls,
                     DialogProc procedure, LPARAM param);
// Ends the dialog with the topic selected in list box `listId` (whose item data is the topic's
// index); a beep when none is selected.
void EndWithChosenTopic(HWND dialog, int listId);

}  // namespace shell
