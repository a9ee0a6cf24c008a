#include "user/user_init.h"

#include "gdi/surface_dc.h"
#include "user/controls/builtin_controls.h"
#include "user/menu_tracking.h"
#include "user/message_box.h"

namespace user {

void EnsureInitialised() {
  static bool started = false;
  if (started) return;
  // Set first: registering the built-in classes comes back through RegisterClass.
  started = true;
  gdi::SetScreenSize(ScreenSize());
  controls::RegisterBuiltinControls();
  RegisterPopupMenuClass();
  InstallCriticalErrorPrompt();
}

host::Backend& Backend() { return host::CurrentBackend(); }

SIZE ScreenSize() { return Backend().ScreenSize(); }

}  // namespace user
