#include "gdi/freetype_library.h"

namespace gdi {
namespace {

struct Library {
  FT_Library handle = nullptr;
  Library() { FT_Init_FreeType(&handle); }
  ~Library() { FT_Done_FreeType(handle); }
};

}  // namespace

FT_Library FreeTypeLibrary() {
  static Library library;
  return library.handle;
}

}  // namespace gdi
