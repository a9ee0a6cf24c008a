// Everything USER remembers between calls, one member per module (see layer_state.h). The
// windows end after what refers to them by handle, the classes after the windows.
#pragma once

#include "layer_state.h"

namespace user {

struct UserState {
  win16::ModuleState start;
  win16::ModuleState systemColors;
  win16::ModuleState classes;
  win16::ModuleState windows;
  win16::ModuleState cascade;
  win16::ModuleState focus;
  win16::ModuleState keyStates;
  win16::ModuleState queue;
  win16::ModuleState session;
  win16::ModuleState altKey;
  win16::ModuleState timers;
  win16::ModuleState caret;
  win16::ModuleState cursor;
  win16::ModuleState cursorPosition;
  win16::ModuleState deviceContexts;
  win16::ModuleState presenter;
  win16::ModuleState clipboard;
  win16::ModuleState menus;
  win16::ModuleState systemMenus;
  win16::ModuleState menuTracking;
  win16::ModuleState accelerators;
  win16::ModuleState icons;
  win16::ModuleState foundResources;
  win16::ModuleState dialogs;
  // The built-in controls' instances.
  win16::ModuleState statics;
  win16::ModuleState buttons;
  win16::ModuleState edits;
  win16::ModuleState listBoxes;
  win16::ModuleState comboBoxes;
  win16::ModuleState scrollBars;
};

inline UserState& User() { return win16::Current<UserState>(); }

}  // namespace user
