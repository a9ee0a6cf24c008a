// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down.
#pragma once

#include "types.h"
#include "user/dialogs/dialog_template.h"

namespace dialogs {

// The average width and the height of `font` (0: the system font), in pixels. The average
// width of a proportional font is taken over the 52 letters, rounded, as Windows 3.1 takes it;
// a fixed-pitch font's is its character width.
SIZE BaseUnitsOf(HFONT font);

UnitRect ToPixels(const UnitRect& units, SIZE base);

}  // namespace dialogs
