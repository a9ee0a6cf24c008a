// Copying pixels between surfaces, clipped to both: how a screen or a host window is put
// together from the surfaces of the windows it shows.
#pragma once

#include "backend/surface.h"
#include "types.h"

namespace host {

// Copies `area` of `source` (source coordinates) to `target` with its top-left corner at
// (`x`, `y`) of the target; what falls outside either surface is skipped.
void Blit(host::Surface& target, int x, int y, const host::Surface& source, const RECT& area);
// The whole of `source` at (`x`, `y`).
void Blit(host::Surface& target, int x, int y, const host::Surface& source);

}  // namespace host
