// The clip region of a DC.
#pragma once

#include "gdi/device_context.h"
#include "gdi/region_handle.h"

namespace gdi {

// Replaces the DC's clip with a copy of `region` (device pixels relative to the window), or
// removes it when null; returns the kind of what is now drawable.
int SelectClip(DeviceContext& dc, const Region* region);

}  // namespace gdi
