// The backend USER draws on and takes its input from, and the size of the screen it shows.
#pragma once

#include "backend/backend.h"
#include "types.h"

namespace user {

host::Backend& Backend();
SIZE ScreenSize();

}  // namespace user
