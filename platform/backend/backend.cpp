#include "backend/backend.h"

#include "backend/headless_backend.h"

namespace host {

namespace {

// Left out of static destruction: a display library may end the process with exit() from
// inside one of its calls when the display goes away, and closing the backend's windows then
// would wait for ever on a connection no one answers. The process entry releases the backend
// itself before a normal exit.
std::unique_ptr<Backend>& InstalledBackend() {
  static auto* backend = new std::unique_ptr<Backend>;
  return *backend;
}

}  // namespace

Backend& CurrentBackend() {
  auto& backend = InstalledBackend();
  if (!backend) backend = std::make_unique<HeadlessBackend>();
  return *backend;
}

void InstallBackend(std::unique_ptr<Backend> backend) { InstalledBackend() = std::move(backend); }

}  // namespace host
