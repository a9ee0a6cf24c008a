#include "user/controls/builtin_controls.h"

namespace controls {

void RegisterBuiltinControls() {}

}  // namespace controls
