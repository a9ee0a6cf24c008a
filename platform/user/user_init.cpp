#include "user/user_init.h"

#include "gdi/surface_dc.h"
#include "user/controls/builtin_controls.h"
#include "user/menu_tracking.h"
#include "user/message_box.h"
#include "user/user_backend.h"
#include "user/user_state.h"

namespace user {

namespace {

struct Start {
  bool started = false;
};

}  // namespace

void EnsureInitialised() {
  bool& started = User().start.Get<Start>().started;
  if (started) return;
  // Set first: registering the built-in classes comes back through RegisterClass.
  started = true;
  gdi::SetScreenSize(ScreenSize());
  controls::RegisterBuiltinControls();
  RegisterPopupMenuClass();
  InstallCriticalErrorPrompt();
}

}  // namespace user
