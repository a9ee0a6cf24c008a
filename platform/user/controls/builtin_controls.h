// The window classes every program gets without registering them: "static", "button",
// "edit", "listbox", "combobox" and "scrollbar".
#pragma once

namespace controls {

// Called once by USER before the first window class is looked up.
void RegisterBuiltinControls();

}  // namespace controls
