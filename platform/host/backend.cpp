/*
 * Owns the process's one backend and makes a headless one on demand; installing another destroys
 * the old one and leaves references to it dangling.
 */
#include "host/backend.h"

#include "host/headless_backend.h"

namespace host {

namespace {

std::unique_ptr<Backend>& InstalledBackend() {
  static std::unique_ptr<Backend> backend;
  return backend;
}

}  // namespace

Backend& CurrentBackend() {
  auto& backend = InstalledBackend();
  if (!backend) backend = std::make_unique<HeadlessBackend>();
  return *backend;
}

void InstallBackend(std::unique_ptr<Backend> backend) { InstalledBackend() = std::move(backend); }

}  // namespace host
