/*
 * Opens a FreeType library when its owning object is built and closes it with that object.
 */
#include "gdi/freetype_library.h"

#include "gdi/gdi_state.h"

namespace gdi {

OwnFreeTypeLibrary::OwnFreeTypeLibrary() { FT_Init_FreeType(&handle_); }

OwnFreeTypeLibrary::~OwnFreeTypeLibrary() { FT_Done_FreeType(handle_); }

FT_Library FreeTypeLibrary() { return Gdi().freeType.Get<OwnFreeTypeLibrary>().Handle(); }

}  // namespace gdi
