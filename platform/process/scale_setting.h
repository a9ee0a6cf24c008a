// The platform's own setting of the host scale factor, which wins over the desktop's.
#pragma once

#include <vector>

#include "backend/scale_factor.h"

namespace host {

// WIN16_SCALE in the environment, then `scale` in the [display] section of the settings file
// settings.ini (beside drives.ini).
std::vector<ScaleHint> ScaleSettingHints();

}  // namespace host
