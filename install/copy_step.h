// The installer's copy step: every line of the copy list copied by the engine, its events
// answered with the insert-disk and error dialogs and with the progress dialog.
#pragma once

#include "win16.h"

// TRUE when every line of the section was copied with result 0; FALSE when the section is
// missing or empty or a line ended otherwise (an error answered Exit, the exit request).
BOOL CopyAppFiles(LPCSTR sectionName);
// The engine's event procedure.
UINT InstallerCopyEvent(UINT kind, UINT value, LPSTR text);
// The copy-error dialog for DOS error `code` on `path`: 2 Retry, 1 Ignore, 0 Exit.
UINT ShowCopyError(UINT code, LPCSTR path);
// The insert-disk dialog for disk `id`, the directory in `directory` (replaced on OK):
// 2 OK, 1 Cancel, 0 when it could not be shown.
UINT AskForDisk(UINT id, LPSTR directory);
// Takes every waiting message; F3 posts the exit request. FALSE when the quit message came.
BOOL PumpCopyMessages();
