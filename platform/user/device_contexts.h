// Device contexts of windows: each is a GDI surface DC on the top-level window's surface,
// limited to what the window may draw; closing one marks what it could have drawn for the
// next present.
#pragma once

#include "gdi/region.h"
#include "user/window.h"

namespace user {

// `paintArea`, in client coordinates, narrows the DC further (BeginPaint's update region).
HDC OpenWindowDC(const Window& window, bool clientOnly, const gdi::Region* paintArea = nullptr);
void CloseWindowDC(HDC dc);

}  // namespace user
