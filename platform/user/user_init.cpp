#include "user/user_init.h"

#include "user/controls/builtin_controls.h"

namespace user {

void EnsureInitialised() {
  static bool started = false;
  if (started) return;
  // Set first: registering the built-in classes comes back through RegisterClass.
  started = true;
  controls::RegisterBuiltinControls();
}

host::Backend& Backend() { return host::CurrentBackend(); }

SIZE ScreenSize() { return Backend().ScreenSize(); }

}  // namespace user
