// The Open and Save As dialogs for grade book files (*.mkl).
#pragma once

#include "win16.h"

// The settings both dialogs share: the owner, the two filters, the default extension.
void InitFileDialogs(HWND owner);

// Asks for a file to open (a name of a missing file asks whether to create it) or to save to
// (an existing file asks before it is replaced). Non-zero when the teacher confirmed a name,
// which is then in `path` (FILE_PATH_SIZE bytes) and `title` (FILE_TITLE_SIZE bytes); 0 when
// they cancelled or the dialog failed, and both keep what they held.
BOOL ChooseFileToOpen(HWND owner, LPSTR path, LPSTR title);
BOOL ChooseFileToSave(HWND owner, LPSTR path, LPSTR title);
