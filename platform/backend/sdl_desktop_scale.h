// What the desktop says of its scale, for the SDL backend.
#pragma once

#include <vector>

#include "backend/scale_factor.h"

namespace host {

// In the order they are asked, once SDL's video is up: GDK_SCALE, QT_SCALE_FACTOR, the X
// resource Xft.dpi (an X11 display only), and the dots per inch SDL finds for the display.
std::vector<ScaleHint> SdlDesktopScaleHints();

}  // namespace host
