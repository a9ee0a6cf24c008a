// The installer's texts and its message boxes and cursors.
#pragma once

#include "win16.h"

// String `id` of the installer into `buffer` (127 characters at most; TextScratch when null),
// which is returned also when there is no such text (it is then empty).
LPSTR LoadText(UINT id, LPSTR buffer = nullptr);
// A system-modal question without owner, No the default: TRUE for Yes.
BOOL ConfirmBox(UINT textId);
// A system-modal error message without owner, with OK.
void ErrorBox(UINT textId);
// A message without owner under the caption "Setup Application".
void SetupMessage(UINT textId, UINT style);
void ShowWaitCursor();
void ShowArrowCursor();
