// How a paint reaches the screen: BeginPaint (or GetDC) opens a GDI DC on the top-level
// window's surface, limited to what the window may draw; the program draws into the surface;
// EndPaint (or ReleaseDC) closes the DC and marks what it could have touched here. When the
// program next finds its queue empty (PeekMessage finding nothing, GetMessage about to wait),
// each changed surface goes to the backend once, with the bounds of all its changes, so one
// repaint of many windows is one Present.
#pragma once

#include "gdi/region.h"
#include "types.h"

namespace user {

void MarkDirty(HWND topLevel, const gdi::Region& surfaceArea);
void MarkDirty(HWND topLevel, const RECT& surfaceRect);
void PresentPending();
void ForgetDirty(HWND topLevel);

}  // namespace user
