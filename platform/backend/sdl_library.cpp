#include "backend/sdl_library.h"

#include <dlfcn.h>

#include "backend/backend.h"
#include "layer_state.h"
// Last: it brings Xlib's macros, which clash with the platform's names.
#include <SDL_syswm.h>

namespace host {
namespace {

struct SdlFunctions {
#define WIN16_SDL_POINTER(result, name, parameters, arguments) decltype(&::name) name = nullptr;
  WIN16_SDL_FUNCTIONS(WIN16_SDL_POINTER)
#undef WIN16_SDL_POINTER
};

SdlFunctions& Sdl() { return win16::Current<BackendState>().sdl.Get<SdlFunctions>(); }

}  // namespace

bool OpenSdlLibrary(std::string& error) {
  SdlFunctions& functions = Sdl();
  if (functions.SDL_Init != nullptr) return true;
  // Never closed: SDL keeps state and threads of its own for the life of the process. Bound
  // lazily: of the many functions SDL and the libraries it brings call among themselves, few are
  // ever reached here, and binding them all as they load is a tenth of the loading time.
  void* library = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  if (library == nullptr) {
    error = dlerror();
    return false;
  }
  SdlFunctions found;
  bool complete = true;
#define WIN16_SDL_FIND(result, name, parameters, arguments)                     \
  found.name = reinterpret_cast<decltype(found.name)>(dlsym(library, #name)); \
  if (found.name == nullptr) {                                                 \
    error = "the host's SDL has no " #name;                                    \
    complete = false;                                                          \
  }
  WIN16_SDL_FUNCTIONS(WIN16_SDL_FIND)
#undef WIN16_SDL_FIND
  if (!complete) return false;
  functions = found;
  return true;
}

}  // namespace host

#define WIN16_SDL_FORWARD(result, name, parameters, arguments) \
  extern "C" result SDLCALL name parameters { return host::Sdl().name arguments; }
WIN16_SDL_FUNCTIONS(WIN16_SDL_FORWARD)
#undef WIN16_SDL_FORWARD
