// FreeType libraries: the running platform's, opened on first use, and those a thread opens of
// its own to read fonts beside the platform's thread (a library serves one thread at a time).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace gdi {

class OwnFreeTypeLibrary {
 public:
  OwnFreeTypeLibrary();
  ~OwnFreeTypeLibrary();
  OwnFreeTypeLibrary(const OwnFreeTypeLibrary&) = delete;
  OwnFreeTypeLibrary& operator=(const OwnFreeTypeLibrary&) = delete;
  FT_Library Handle() const { return handle_; }

 private:
  FT_Library handle_ = nullptr;
};

FT_Library FreeTypeLibrary();

}  // namespace gdi
