/*
 * Asks for the current backend on every call and stores no reference.
 */
#include "user/user_backend.h"

namespace user {

host::Backend& Backend() { return host::CurrentBackend(); }

SIZE ScreenSize() { return Backend().ScreenSize(); }

}  // namespace user
