// USER starts on first use: the built-in control classes are registered before any class is
// looked up, and the screen size comes from the backend in use.
#pragma once

#include "backend/backend.h"
#include "types.h"

namespace user {

void EnsureInitialised();
host::Backend& Backend();
SIZE ScreenSize();

}  // namespace user
