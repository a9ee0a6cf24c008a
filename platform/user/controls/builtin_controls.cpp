/*
 * Registers the built-in control classes by name, tying each to the window procedure that runs it.
 */
#include "user/controls/builtin_controls.h"

#include "user/controls/control_procs.h"
#include "user/user.h"

namespace controls {

namespace {

void RegisterControlClass(const char* name, WindowProc procedure, UINT style) {
  WNDCLASS windowClass;
  // CS_GLOBALCLASS goes on each class so that windows of any instance can use it.
  windowClass.style = static_cast<UINT>(style | CS_GLOBALCLASS);
  windowClass.lpfnWndProc = procedure;
  windowClass.lpszClassName = name;
  RegisterClass(&windowClass);
}

}  // namespace

void RegisterBuiltinControls() {
  RegisterControlClass("static", StaticWindowProc, 0);
  RegisterControlClass("button", ButtonWindowProc, 0);
  RegisterControlClass("scrollbar", ScrollBarWindowProc, 0);
  // CS_DBLCLKS is what lets this class and the two below receive double-click messages.
  RegisterControlClass("edit", EditWindowProc, CS_DBLCLKS);
  RegisterControlClass("listbox", ListBoxWindowProc, CS_DBLCLKS);
  RegisterControlClass("combobox", ComboBoxWindowProc, CS_DBLCLKS);
}

}  // namespace controls
