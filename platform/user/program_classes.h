// The window classes of a program, which end with its task.
#pragma once

#include "types.h"

namespace user {

// Unregisters every class `instance` registered, as Windows dropped a module's classes when its
// last instance ended; one that a window still uses stays.
void UnregisterClassesOf(HINSTANCE instance);

}  // namespace user
