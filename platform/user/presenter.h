// How a paint reaches the screen: BeginPaint (or GetDC) opens a GDI DC on the top-level
// window's surface, limited to what the window may draw; the program draws into the surface;
// EndPaint (or ReleaseDC) closes the DC and marks what it could have touched here. When the
// program next finds its queue empty (PeekMessage finding nothing, GetMessage about to wait),
// each changed surface goes to the backend once, with the bounds of all its changes, so one
// repaint of many windows is one Present. The exception is a window just shown, which has
// nothing on the screen yet: its first UpdateWindow presents at once, so that what a program
// draws before it goes on (a dialog it opens next, a file it reads) is already seen.
#pragma once

#include "gdi/region.h"
#include "types.h"

namespace user {

void MarkDirty(HWND topLevel, const gdi::Region& surfaceArea);
void MarkDirty(HWND topLevel, const RECT& surfaceRect);
void PresentPending();
void ForgetDirty(HWND topLevel);
// `topLevel` was shown: its next present is its first frame.
void AwaitFirstFrame(HWND topLevel);
// Presents what `topLevel` has painted if that is its first frame.
void PresentIfFirstFrame(HWND topLevel);

}  // namespace user
