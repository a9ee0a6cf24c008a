// Everything GDI remembers between calls, one member per module (see layer_state.h). The fonts
// end before the FreeType library they were read with, the objects before the fonts they use.
#pragma once

#include "layer_state.h"

namespace gdi {

struct GdiState {
  win16::ModuleState freeType;
  win16::ModuleState fonts;
  win16::ModuleState objects;
  win16::ModuleState textTrace;
  win16::ModuleState screen;
};

inline GdiState& Gdi() { return win16::Current<GdiState>(); }

}  // namespace gdi
