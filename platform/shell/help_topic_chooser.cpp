/*
 * Runs a modal dialog over the viewer and turns its result into a move to a topic. RunTopicChooser
 * builds the dialog in memory, runs it and hands a positive result to GoToTopic. The dialog's
 * procedure ends it through EndWithChosenTopic, which must add the one that RunTopicChooser takes
 * off again.
 */
#include "shell/help_topic_chooser.h"

#include "shell/help_viewer_state.h"
#include "user/controls/controls.h"
#include "user/dialogs/dialog_create.h"
#include "user/dialogs/dialogs.h"
#include "user/dialogs/modal_loop.h"
#include "user/message_box.h"

namespace shell {

void RunTopicChooser(const std::string& caption, int width, int height, std::vector<resources::DialogControl> controls,
                     DialogProc procedure, LPARAM param) {
  const HWND frame = HelpViewer().frame;
  // Without the viewer's window there is no owner for the dialog and no open file to choose from.
  if (frame == 0) return;
  resources::Dialog chooser;
  chooser.x = 20;
  chooser.y = 20;
  chooser.width = width;
  chooser.height = height;
  chooser.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  chooser.caption = caption;
  chooser.fontSize = 8;
  chooser.fontName = "Helv";
  chooser.controls = std::move(controls);
  const HWND dialog = dialogs::CreateHidden(0, chooser, frame, procedure, param);
  if (dialog == 0) return;
  // The topic is given as its index plus one, so that 0 stays Cancel.
  const int chosen = dialogs::RunModal(dialog, dialogs::KeptAway::Owner);
  if (chosen > 0) GoToTopic(static_cast<std::size_t>(chosen - 1));
}

void EndWithChosenTopic(HWND dialog, int listId) {
  const LRESULT selected = SendDlgItemMessage(dialog, listId, LB_GETCURSEL, 0, 0);
  if (selected < 0) {
    MessageBeep(0);
    return;
  }
  // A row with item data 2 ends the dialog with 3, and RunTopicChooser then goes to topic 2.
  EndDialog(dialog, static_cast<int>(SendDlgItemMessage(dialog, listId, LB_GETITEMDATA, (WPARAM)selected, 0)) + 1);
}

}  // namespace shell
