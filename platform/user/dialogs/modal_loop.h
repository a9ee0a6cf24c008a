// The loop of a modal dialog and the windows kept from the user while it runs.
#pragma once

#include "types.h"

namespace dialogs {

// Which windows a modal dialog disables: its owner, or every top-level window of the program
// (system- and task-modal message boxes, DS_SYSMODAL).
enum class KeptAway { Owner, EveryWindow };

// Shows `dialog` (made hidden by CreateHidden) and runs its loop until EndDialog, the
// dialog's destruction or the quit message; returns EndDialog's value, else -1. The windows
// kept away are enabled again, and the owner activated, before it returns; the dialog is
// destroyed.
int RunModal(HWND dialog, KeptAway keptAway);

// Enables again what the modal dialog disabled (at EndDialog, or when the dialog goes).
void GiveBackKeptAway(HWND dialog);

}  // namespace dialogs
