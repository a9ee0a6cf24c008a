// For the platform's own window classes, made when first needed.
#pragma once

#include "user/user.h"

namespace user {

// Registers `windowClass` unless a class of its name is already there; true when it is there
// afterwards.
bool RegisterClassOnce(const WNDCLASS& windowClass);

}  // namespace user
