// The caret: one for the program, drawn by inverting its rectangle on the owner's surface.
// It is taken off the pixels while its window paints or scrolls and put back afterwards.
#pragma once

#include "types.h"

namespace user {

void HideCaretWhilePainting(HWND window);
void ShowCaretAfterPainting(HWND window);
int MillisecondsToNextBlink(DWORD now);  // -1: nothing blinks
void BlinkCaretIfDue(DWORD now);
void CaretOwnerDestroyed(HWND window);

}  // namespace user
