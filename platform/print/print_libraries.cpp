/*
 * Opens each library on first request and fills a table of function pointers by name. Cairo and
 * Cups hand out the address of the table kept in the print state, so later calls cost no lookup.
 */
#include "print/print_libraries.h"

#include <dlfcn.h>

#include <optional>

#include "print/print_state.h"

namespace print {
namespace {

template <class Function>
bool Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Bind stands on the left of && so that it runs for each name even after one was not found.
#define WIN16_BIND_FUNCTION(name) bound = Bind(library, #name, functions.name) && bound;

bool BindAll(void* library, CairoLibrary& functions) {
  bool bound = true;
  WIN16_CAIRO_FUNCTIONS(WIN16_BIND_FUNCTION)
  return bound;
}

bool BindAll(void* library, CupsLibrary& functions) {
  bool bound = true;
  WIN16_CUPS_FUNCTIONS(WIN16_BIND_FUNCTION)
  return bound;
}

#undef WIN16_BIND_FUNCTION

// A library opened at most once; never closed, as the libraries keep state of their own for the
// life of the process.
template <class Library>
struct Opened {
  bool tried = false;
  std::optional<Library> functions;

  const Library* Get(const char* soname) {
    if (!tried) {
      // Set before the attempt, so that a library that failed to open is not tried again.
      tried = true;
      Library bound;
      void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
      // One missing function makes the whole library count as absent, so callers need not test
      // single pointers.
      if (library != nullptr && BindAll(library, bound)) functions = bound;
    }
    return functions ? &*functions : nullptr;
  }
};

struct PrintLibraries {
  Opened<CairoLibrary> cairo;
  Opened<CupsLibrary> cups;
};

PrintLibraries& Libraries() { return Print().libraries.Get<PrintLibraries>(); }

}  // namespace

const CairoLibrary* Cairo() { return Libraries().cairo.Get("libcairo.so.2"); }
const CupsLibrary* Cups() { return Libraries().cups.Get("libcups.so.2"); }

}  // namespace print
