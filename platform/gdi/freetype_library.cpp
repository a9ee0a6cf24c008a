#include "gdi/freetype_library.h"

#include "gdi/gdi_state.h"

namespace gdi {
namespace {

struct Library {
  FT_Library handle = nullptr;
  Library() { FT_Init_FreeType(&handle); }
  ~Library() { FT_Done_FreeType(handle); }
};

}  // namespace

FT_Library FreeTypeLibrary() { return Gdi().freeType.Get<Library>().handle; }

}  // namespace gdi
